/*
 * Converts the list of resource files between XML and memory. Parsing is strict about the list as
 * a whole, where a bad version or size rejects everything, but drops single entries whose path or
 * ID would leave the root folder. Writing produces the same elements and attributes that parsing
 * reads.
 */
#include "content/update/ResourceVersionList.h"

#include <pugixml.hpp>
#include <sstream>

#include "content/update/VersionNumber.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace lodestep {

constexpr const char* kRootElement = "VersionAssets";
constexpr const char* kFileElement = "VersionAsset";

std::string VersionAssetData::Below(std::string_view root) const {
    // The slash after the sub-folder appears only when there is one: root "res" and ID "icon" give
    // "res/icon.w", and with Path "ui" the result is "res/ui/icon.w".
    return fmt::format("{}/{}{}{}{}", root, Path, Path.empty() ? "" : "/", ID,
                       ResourceVersionList::Suffix);
}

std::optional<ResourceVersionList> ResourceVersionList::Parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child(kRootElement)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.child(kRootElement);
    // pugixml gives an empty string for a missing attribute, so a list without a version passes
    // the next check.
    ResourceVersionList list{root.attribute("Version").value()};
    if (!list.m_Version.empty() && !VersionNumber::Parse(list.m_Version)) {
        return std::nullopt;
    }
    for (const pugi::xml_node element : root.children(kFileElement)) {
        const std::optional<int> size = ParseInt(element.attribute("Size").value());
        if (!size) {
            return std::nullopt;
        }
        const VersionAssetData file{.ID = element.attribute("ID").value(),
                                    .Path = element.attribute("Path").value(),
                                    .Md5 = element.attribute("Md5").value(),
                                    .Size = *size};
        // Both parts are tested, since `Below` joins both into the file's location and either
        // could climb out of the root.
        if (StaysInsideFolder(file.Path) && StaysInsideFolder(file.ID)) {
            list.m_Files.Add(file.Key(), file);
        } else {
            Log::Warning("{}: skipped {}, which leaves the folder", RVL, file.Below("."));
        }
    }
    return list;
}

std::string ResourceVersionList::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    declaration.append_attribute("standalone") = "yes";

    pugi::xml_node root = document.append_child(kRootElement);
    root.append_attribute("Version") = m_Version.c_str();
    // `Url` is not written, and parsing leaves it empty, so it does not survive a round trip.
    for (const auto& [key, file] : m_Files) {
        pugi::xml_node element = root.append_child(kFileElement);
        element.append_attribute("ID") = file.ID.c_str();
        element.append_attribute("Md5") = file.Md5.c_str();
        element.append_attribute("Path") = file.Path.c_str();
        element.append_attribute("Size") = file.Size;
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace lodestep
