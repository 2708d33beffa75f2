/*
 * Parses the asset list from XML and indexes each row twice, by module for module loads and by
 * load path for single assets. Load builds a complete new list and then swaps it in, and the two
 * getters return pointers into the current one.
 */
#include "content/loading/LoadAssetContainer.h"

#include <pugixml.hpp>

#include "content/ResourcesManager.h"
#include "content/XXTEA.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/XmlHelper.h"

namespace lodestep {

bool LoadAssetContainer::Load(std::string_view text) {
    // Text that cannot be deciphered becomes empty, which the parser rejects below, so it ends
    // like malformed XML.
    const std::string xml = CommonDefine::ConfigIsCompress
                                ? XXTEA::Decrypt(text, CommonDefine::KEY_OF_TEA).value_or("")
                                : std::string(text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        Log::Error("{}: {}", RES_DEF::ASSET_DATA, result.description());
        return false;
    }
    LoadAssetContainer list;
    list.m_IsLoaded = true;
    for (const auto element : document.child(RES_DEF::ASSET_DATA).children("LoadAssetDesc")) {
        const LoadAssetDesc row{.m_name = element.attribute("name").value(),
                                .m_assetType = element.attribute("assetType").value(),
                                .m_bundle = element.attribute("bundle").value(),
                                .m_module = element.attribute("module").value(),
                                .m_cache = XmlHelper::Str2Bool(element.attribute("cache").value())};
        list.m_AssetModuleDataDic[row.m_module].push_back(row);
        // If a name is listed twice, emplace keeps the first row here, while the module index
        // keeps both.
        list.m_AssetDataDic.emplace(row.m_name, row);
    }
    *this = std::move(list);
    // Pointers that the getters gave out before this are no longer valid.
    return true;
}

const std::vector<LoadAssetDesc>* LoadAssetContainer::GetLoadAsset(
    const std::string& module) const {
    const auto found = m_AssetModuleDataDic.find(module);
    if (found != m_AssetModuleDataDic.end()) {
        return &found->second;
    }
    // Before a list has been loaded every module is unknown, so no warning is given.
    if (m_IsLoaded) {
        Debuger::LogWarning("{} module is not find : LoadAsset", module);
    }
    return nullptr;
}

const LoadAssetDesc* LoadAssetContainer::GetAssetData(std::string_view name,
                                                      std::string_view path) const {
    const auto found = m_AssetDataDic.find(ResourcesManager::GetAssetName(name, path));
    return found == m_AssetDataDic.end() ? nullptr : &found->second;
}

}  // namespace lodestep
