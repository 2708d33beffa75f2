// A headless application with content of its own, and a camera under which a sprite's pixel is ten
// screen pixels wide.
#pragma once

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/templates/Templates.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

class Stage : public testing::Test {
protected:
    static constexpr int kZoom = 10;

    Stage() {
        m_Camera.SetOrthographicSize(Screen::kHeight / 2.0f / (kZoom * 100.0f));
        AddArt("white", {"ww", "ww"});
    }

    // Rows from the top, of 'r', 'g', 'b', 'w' and '.'.
    void AddArt(const std::string& path, const std::vector<std::string>& rows,
                std::string_view hotspot = "", std::string_view comment = "") const {
        std::string text = fmt::format("/* {} */\n\"{} {} 5 1 {}\",\n", comment, rows[0].size(),
                                       rows.size(), hotspot);
        text += R"(". c None", "r c #f00", "g c #0f0", "b c #00f", "w c #fff",)";
        for (const std::string& row : rows) {
            text += "\n\"" + row + "\",";
        }
        m_Content.Add(path + ".xpm", text);
    }

    static Node& Spawn(std::string_view xml) { return Templates::Parse(xml)->Instantiate(); }

    // The sprite pixel whose lower left corner is (x, y) pixels from the middle of the screen.
    static Color32 PixelAt(const PixelBlock& frame, int x, int y) {
        return frame.At(Screen::kWidth / 2 + x * kZoom + kZoom / 2,
                        Screen::kHeight / 2 + y * kZoom + kZoom / 2);
    }

    // What is drawn in that area, in AddArt's letters; '/' ends a row and '?' is any other colour.
    std::string Picture(const PixelRect& area) {
        const std::pair<Color32, char> letters[] = {
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kBlack, '.'}};
        const PixelBlock frame = m_App.Capture();
        std::string picture;
        for (int y = area.y + area.height - 1; y >= area.y; --y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                picture += '?';
                for (const auto& [color, letter] : letters) {
                    picture.back() = PixelAt(frame, x, y) == color ? letter : picture.back();
                }
            }
            picture += y > area.y ? "/" : "";
        }
        return picture;
    }

    TempContent m_Content;
    LogCapture m_Log;
    Application m_App{{.headless = true}};
    Camera& m_Camera = Node::Create("Camera").AddComponent<Camera>();
};

}  // namespace lodestep
