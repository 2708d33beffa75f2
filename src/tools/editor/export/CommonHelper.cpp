/*
 * Decodes a room from map configuration XML into floors, breakable items and decorations, and
 * flips a door's look. The text reaches DecodeMapText directly or through DecodeMapXML, and small
 * readers turn its attributes into numbers, throwing MapConfigError with the element and attribute
 * named. The root's sides are read first, because the room is constructed from them. One bad value
 * abandons the whole room, so a caller never gets a half-read one.
 */
#include "tools/editor/export/CommonHelper.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "content/ResourcesManager.h"
#include "content/terrain/TerrainDesc.h"
#include "engine/base/Strings.h"
#include "engine/objects/Node.h"

namespace lodestep::editor {
namespace {

constexpr size_t kDoorCount = 4;

std::string Where(const pugi::xml_node& node, const char* attribute) {
    return fmt::format("<{}> \"{}\"", node.name(), attribute);
}

// pugixml gives an empty string for a missing attribute, so a missing one and an empty one are
// treated alike.
int Int(const pugi::xml_node& node, const char* attribute) {
    const std::optional<int> value = ParseInt(node.attribute(attribute).value());
    if (!value) {
        throw MapConfigError(Where(node, attribute) + " is not an integer");
    }
    return *value;
}

float Number(const pugi::xml_node& node, const char* attribute) {
    const std::optional<float> value = ParseFloat(node.attribute(attribute).value());
    if (!value) {
        throw MapConfigError(Where(node, attribute) + " is not a number");
    }
    return *value;
}

// Both ends are allowed: 0 and kMostCellsASide pass, while -1 and one above the limit throw.
int Side(const pugi::xml_node& root, const char* attribute) {
    const int cells = Int(root, attribute);
    if (cells < 0 || cells > TerrainConfig::kMostCellsASide) {
        throw MapConfigError(fmt::format("{} is not between 0 and {}", Where(root, attribute),
                                         TerrainConfig::kMostCellsASide));
    }
    return cells;
}

// Pieces match doors by position and only the integer 1 means open: "1:0:2" opens the first door,
// closes the second and third and leaves the fourth as constructed. The count is checked first so
// that the index stays inside the four doors.
void ReadDoors(const pugi::xml_node& root, MapDecodeInfo& room) {
    const auto pieces = Split(root.attribute("doorRotate").value(), ':');
    if (pieces.size() > kDoorCount) {
        throw MapConfigError(Where(root, "doorRotate") + " has more than four doors");
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> open = ParseInt(pieces[i]);
        if (!open) {
            throw MapConfigError(Where(root, "doorRotate") + " holds a piece that is no integer");
        }
        room.m_arrDoorDirection[i] = *open == 1;
    }
}

MapItemInfo ReadPiece(const pugi::xml_node& node) {
    MapItemInfo item;
    item.m_iX = Number(node, "x");
    item.m_iY = Number(node, "y");
    item.m_iRotate = Int(node, "rotate");
    item.m_strPath = node.attribute("path").value();
    // The scale is parsed only when it is present and not empty; otherwise the item keeps its
    // default.
    if (*node.attribute("scale").value() != '\0') {
        item.m_iScale = Int(node, "scale");
    }
    return item;
}

}  // namespace

// Flips the current state, so a second call restores the look. A door without that child is left
// as it is.
void CommonHelper::ChangeDoorState(Node& door) {
    if (const Handle<Node> hide = door.Find("Hide")) {
        hide->SetActive(!hide->Active());
    }
}

std::optional<MapDecodeInfo> CommonHelper::DecodeMapXML(std::string_view path) {
    if (path.empty()) {
        return std::nullopt;
    }
    return DecodeMapText(ResourcesManager::Instance().LoadConfigXML(path));
}

MapDecodeInfo CommonHelper::DecodeMapText(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    // An empty document has a root with an empty name, so it is refused here as well.
    if (!parsed || std::string_view(root.name()) != "MapConfig") {
        throw MapConfigError("not a map configuration");
    }
    MapDecodeInfo room(Side(root, "width"), Side(root, "height"));
    room.m_ID = Int(root, "MapID");
    room.m_Type = Int(root, "roomType");
    ReadDoors(root, room);
    for (const pugi::xml_node& node : root.children()) {
        // pugixml's default parsing already drops comments and blank text, so this stops things
        // such as loose words between the elements.
        if (node.type() != pugi::node_element) {
            throw MapConfigError("a map configuration holds only elements");
        }
        const MapItemInfo item = ReadPiece(node);
        // A piece without a path is skipped before its type and height are looked at, though its
        // position and rotation still had to parse.
        if (item.m_strPath.empty()) {
            continue;
        }
        const std::string_view type = node.attribute("type").value();
        if (type == "Background") {
            // A second floor at one position is an error and never replaces the first.
            if (!room.m_dicHigh.Add({item.m_iX, item.m_iY}, Int(node, "high"))) {
                throw MapConfigError(fmt::format("two floors at {},{}", item.m_iX, item.m_iY));
            }
            room.m_BackGroundList.push_back(item);
        } else if (type == "BreakItem") {
            room.m_MapTextureList.push_back(item);
        } else if (type == "Decorate") {
            room.m_DecorateList.push_back(item);
        }
    }
    return room;
}

}  // namespace lodestep::editor
