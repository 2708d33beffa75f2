/*
 * Renders templates and sprites with a headless application and joins the pictures into one sheet.
 * Paths are first expanded from folders to files; each one is then placed in a scene, adjusted by
 * the options and captured once per requested frame. Small subjects are cropped to a cell with a
 * caption, while views and scenes with a camera keep the whole screen, halved unless a single
 * picture is wanted. All captures go into one list, in path and frame order, and the layout relies
 * on that order.
 */
#include "preview/ContactSheet.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprites.h"
#include "engine/objects/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"

namespace lodestep {
namespace {

constexpr Color kBackdrop = Color::FromBytes(92, 84, 88);
constexpr int kWidestSheet = 1700;
constexpr int kGap = 2;
constexpr int kCaptionSize = 14;
// Figures stand on their origin, so it lies this share of a cell below the middle.
constexpr float kOriginDrop = 0.15f;

std::vector<std::string> ExpandFolders(const std::vector<std::string>& paths) {
    const Extensions kinds = {".xml", ".xpm", ".svg", ".png"};
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        const auto inside = Assets::List(path, kinds);
        // A path that names an asset wins over a folder of the same name. One that matches nothing
        // is kept too, so that loading it later reports the error.
        if (Assets::Find(path, kinds) || inside.empty()) {
            files.push_back(path);
        } else {
            files.insert(files.end(), inside.begin(), inside.end());
        }
    }
    return files;
}

// Cuts from the middle: 40 out of 100 pixels start at 30. The picture must be at least as large as
// the part, or the offset turns negative.
PixelBlock Crop(const PixelBlock& picture, int width, int height) {
    PixelBlock part(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&picture.At((picture.width - width) / 2, (picture.height - height) / 2 + y),
                    width, &part.At(0, y));
    }
    return part;
}

// Each pixel is the mean of a 2 by 2 block. With an odd size the last row or column is dropped, so
// 5 pixels become 2.
PixelBlock Halve(const PixelBlock& picture) {
    PixelBlock half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto at = [&](int dx, int dy) {
                return picture.At(2 * x + dx, 2 * y + dy).ToColor();
            };
            half.At(x, y) = Color32::From((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) * 0.25f);
        }
    }
    return half;
}

// Rows hold whole runs of `frames` pictures where they can.
PixelBlock Arrange(const std::vector<PixelBlock>& pictures, int frames) {
    Vector2Int cell(0);
    for (const PixelBlock& picture : pictures) {
        cell = {std::max(cell.x, picture.width + kGap), std::max(cell.y, picture.height + kGap)};
    }
    const int count = static_cast<int>(pictures.size());
    // With cells 202 wide, 1700 / 202 gives 8 columns; for 3 frames, 8 % 3 = 2 are taken off,
    // leaving 6, or two runs per row. When a run is longer than the row, the columns stay as they
    // are and the run wraps.
    int columns = Clamp(kWidestSheet / cell.x, 1, count);
    columns -= columns > frames ? columns % frames : 0;
    const int rows = (count + columns - 1) / columns;
    // The gap is part of each cell, so the last column and row give theirs back. Gaps and unused
    // cells stay black.
    PixelBlock sheet(columns * cell.x - kGap, rows * cell.y - kGap, Color32::From(colors::kBlack));
    for (int i = 0; i < count; ++i) {
        // The first row gets the highest y: with two rows, picture 0 starts at one cell height and
        // the last row at 0.
        const Vector2Int corner = Vector2Int(i % columns, rows - 1 - i / columns) * cell;
        for (int y = 0; y < pictures[i].height; ++y) {
            std::copy_n(&pictures[i].At(0, y), pictures[i].width,
                        &sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

class Studio {
public:
    explicit Studio(const PreviewOptions& options)
        : m_Options(options), m_Cell(options.cell, std::min(options.cell, Screen::kHeight)) {}

    void Photograph(const std::string& path, bool isAlone, std::vector<PixelBlock>& pictures) {
        World::Current().BeginScene("");
        Node& canvas = Canvas::Create().GetNode();
        const Handle<Node> subject = Place(path, canvas);
        if (!subject) {
            Log::Error("cannot load {}", path);
            return;
        }
        // A lone sprite on the canvas has no children, so among several pictures it is treated as
        // a small subject and fitted to a cell.
        const bool isView = subject->IsWithin(canvas) && (isAlone || subject->ChildCount() > 0);
        // Has to be read before a camera is added below, since afterwards every subject would seem
        // to bring its own.
        const bool fillsScreen = isView || Camera::Main();
        if (!Camera::Main()) {
            AddCamera();
        }
        if (!fillsScreen) {
            ShrinkToCell(*subject);
            AddCaption(path, canvas);
        }
        Direct(*subject);
        m_Application.Step(0.0);
        for (int frame = 0; frame < m_Options.frames; ++frame) {
            // With time 0.5, interval 0.1 and three frames, the captures are at 0.5, 0.6 and 0.7.
            m_Application.StepFor(frame == 0 ? m_Options.time : m_Options.interval);
            const PixelBlock picture = m_Application.Capture();
            if (!fillsScreen) {
                pictures.push_back(Crop(picture, m_Cell.x, m_Cell.y));
            } else {
                pictures.push_back(isAlone ? picture : Halve(picture));
            }
        }
    }

private:
    Handle<Node> Place(const std::string& path, Node& canvas) const {
        if (const Handle<Node> source = Templates::Load(path)) {
            // Widgets need a canvas to stand in, so a template with graphics but no canvas goes
            // under the shared one. Others are placed at the root.
            const bool isView = source->GetComponentInChildren<Graphic>() &&
                                !source->GetComponentInChildren<Canvas>();
            Node& copy = source->Instantiate(isView ? &canvas : nullptr);
            copy.SetActive(true);
            return copy;
        }
        const SpritePtr sprite = Sprites::Load(path);
        return sprite ? &PlaceSprite(sprite, canvas) : nullptr;
    }

    Node& PlaceSprite(const SpritePtr& sprite, Node& canvas) const {
        // Sprites with nearest filtering are drawn in the world, where the camera's zoom applies;
        // the rest become canvas images at their pixel size.
        if (sprite->Region().texture->GetFilter() == Filter::Nearest) {
            Node& node = Node::Create(sprite->Name());
            node.AddComponent<SpriteRenderer>().SetSprite(sprite);
            return node;
        }
        Node& node = Node::Create(sprite->Name(), canvas);
        node.AddComponent<Image>().SetSprite(sprite);
        node.SetSize(sprite->PixelSize());
        return node;
    }

    void ShrinkToCell(Node& node) const {
        const Vector2 excess = node.Size() / Vector2(m_Cell);
        // A 300 by 100 node in a 100 by 100 cell is divided by 3 on both axes. The floor of 1
        // keeps small nodes from being enlarged.
        node.SetLocalScale(node.LocalScale() / std::max({excess.x, excess.y, 1.0f}));
    }

    void AddCamera() const {
        const float pixelsPerUnit = m_Options.zoom * SpriteLayout().pixelsPerUnit;
        Node& node = Node::Create("Camera");
        // For a cell 100 high the camera rises by 15 pixels, which puts the origin that far below
        // the middle. Rounding before the division keeps the shift a whole number of pixels.
        node.SetPosition({0.0f, std::round(kOriginDrop * m_Cell.y) / pixelsPerUnit, 0.0f});
        auto& camera = node.AddComponent<Camera>();
        camera.SetOrthographicSize(Screen::kHeight / 2.0f / pixelsPerUnit);
        camera.SetBackground(kBackdrop);
    }

    void AddCaption(const std::string& path, Node& canvas) const {
        Node& node = Node::Create("Caption", canvas);
        node.SetSize({m_Cell.x, 2 * kCaptionSize});
        node.SetAnchoredPosition({0, kCaptionSize - m_Cell.y / 2});
        auto& text = node.AddComponent<Text>();
        text.SetFontSize(kCaptionSize);
        // Without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole path is the
        // caption.
        text.SetText(path.substr(path.rfind('/') + 1));
    }

    void Direct(Node& subject) const {
        // Hiding comes second, so a path listed in both ends up hidden.
        Switch(subject, m_Options.shown, true);
        Switch(subject, m_Options.hidden, false);
        for (const Handle<Animator>& animator : subject.GetComponentsInChildren<Animator>()) {
            for (const std::string& setting : m_Options.settings) {
                // The type of a parameter is not known here, so both are set: "Speed=2.5" gives
                // the float 2.5 and the integer 2. A value that is not a number counts as 0.
                const auto parts = Split(setting, '=');
                const float value = ParseFloat(parts.back()).value_or(0.0f);
                animator->SetFloat(parts.front(), value);
                animator->SetInteger(parts.front(), TruncateToInt(value));
            }
            for (const std::string& trigger : m_Options.triggers) {
                animator->SetTrigger(trigger);
            }
        }
    }

    static void Switch(Node& subject, const std::vector<std::string>& paths, bool active) {
        for (const std::string& path : paths) {
            if (const Handle<Node> node = subject.Find(path)) {
                node->SetActive(active);
            } else {
                Log::Warning("{} has no {}", subject.Name(), path);
            }
        }
    }

    // Held by reference, so the options must outlive the studio.
    const PreviewOptions& m_Options;
    Vector2Int m_Cell;
    Application m_Application{{.headless = true}};
};

}  // namespace

PixelBlock DrawContactSheet(const PreviewOptions& options) {
    Studio studio(options);
    const std::vector<std::string> paths = ExpandFolders(options.paths);
    std::vector<PixelBlock> pictures;
    for (const std::string& path : paths) {
        // Judged after expansion, so a folder with a single file also counts as alone and gives a
        // full-size picture.
        studio.Photograph(path, paths.size() == 1 && options.frames == 1, pictures);
    }
    // Arrange divides by the cell width and column count, which are above zero only when there is
    // at least one picture.
    return pictures.empty() ? PixelBlock() : Arrange(pictures, options.frames);
}

}  // namespace lodestep
