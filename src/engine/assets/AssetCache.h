// Keeps what has been read from the content by its path, until the content folder changes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace lodestep {

template <typename T>
class AssetCache : public Object {
public:
    AssetCache() {
        Assets::OnFolderChanged().AddListener(*this, [this] { m_Assets.clear(); });
    }

    // `read(path)` makes the asset the first time. A failure (null) is not remembered.
    std::shared_ptr<T> Get(std::string_view path, const auto& read) {
        if (const auto found = m_Assets.find(path); found != m_Assets.end()) {
            return found->second;
        }
        std::shared_ptr<T> asset = read(path);
        if (asset) {
            m_Assets.emplace(path, asset);
        }
        return asset;
    }

    // Forgets what nobody else holds.
    void DropUnused() {
        std::erase_if(m_Assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> m_Assets;
};

}  // namespace lodestep
