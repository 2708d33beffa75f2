// A UiFixture over a private copy of the shipped interface, to which a test adds files of its own.
#pragma once

#include "support/TempFolder.h"
#include "support/UiFixture.h"

namespace lodestep {

class ScratchContent : public UiFixture {
protected:
    ScratchContent() {
        for (const char* folder :
             {"Styles", "UI/Theme", "UI/Hud", "UI/View", "Material", "Audio", "Lua"}) {
            const std::filesystem::path copy = Assets::ResourceFolder() / folder;
            std::filesystem::create_directories(copy);
            std::filesystem::copy(Assets::DefaultFolder() / "Resources" / folder, copy,
                                  std::filesystem::copy_options::recursive);
        }
    }

    void Add(const std::string& file, std::string_view text) const { m_content.Add(file, text); }
    void AddView(const std::string& name, const std::string& children = {}) const {
        Add("UI/View/" + name + ".xml", R"(<Node anchor="stretch">)" + children + "</Node>");
    }

private:
    TempContent m_content;
};

}  // namespace lodestep
