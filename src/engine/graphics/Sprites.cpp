#include "engine/graphics/Sprites.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/images/ImageFile.h"
#include "engine/platform/ReadFailure.h"
#include "engine/platform/Workers.h"

namespace lodestep {
namespace {

const Extensions kImageExtensions = {".xpm", ".svg", ".png"};

int g_Deferrals = 0;

// The file's name, without folder or extension.
std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// A drawing rasterised on a worker: its pixels for an atlas page, or a texture of its own with
// them packed already; neither, with the complaint, if that failed.
struct Rasterised {
    PixelBlock pixels;
    TexturePtr texture;
    std::string failure;
    int line = 1;
};

// A large drawing is packed on the worker too, as packing it takes a frame's worth of time.
// The texture is the one Atlas::Add and Texture::KeepPacked would make, and nothing else holds
// it until the main thread has it.
Rasterised Rasterise(std::string_view text, float density, std::optional<Filter> ownTexture) {
    try {
        PixelBlock pixels = DecodeSvg(text, density).pixels;
        if (!ownTexture) {
            return {std::move(pixels)};
        }
        TexturePtr texture = Texture::Create(pixels, *ownTexture);
        // Let go before packing, so that a worker holds two copies of 4 MB only for a moment.
        pixels = PixelBlock();
        texture->KeepPacked();
        return {{}, std::move(texture)};
    } catch (const ImageError& error) {
        return {{}, nullptr, error.what(), error.Line()};
    }
}

ImageFile Decode(std::string_view bytes, const std::filesystem::path& extension, float density) {
    if (extension == ".xpm") {
        return DecodeXpm(bytes);
    }
    return extension == ".svg" ? DecodeSvg(bytes, density) : DecodeBitmap(bytes);
}

std::optional<ImageFile> ReadImage(std::string_view path, float density) {
    std::string fault;
    const auto bytes = Assets::Read(path, kImageExtensions, &fault);
    if (!bytes) {
        if (const auto there = Assets::FindAny(path, kImageExtensions);
            there && fault != kIsMissing) {
            Log::Error("{} {}", there->string(), fault);
        }
        return std::nullopt;
    }
    const auto file = Assets::Find(path, kImageExtensions);
    try {
        return Decode(*bytes, file->extension(), density);
    } catch (const ImageError& error) {
        Log::Error("{}:{}: {}", file->string(), error.Line(), error.what());
        return std::nullopt;
    }
}

// The file is read on the main thread, and decoded on a worker without a word in the log. Only
// drawings and pixel art are decoded apart: bitmaps stay with the main thread.
DetachedSource ReadApart(std::string path, float density) {
    return [path = std::move(path), density]() -> DetachedWork {
        const auto file = Assets::Find(path, kImageExtensions);
        auto bytes = Assets::Read(path, kImageExtensions);
        if (!file || !bytes || (file->extension() != ".svg" && file->extension() != ".xpm")) {
            return {};
        }
        return [bytes = std::move(*bytes), extension = file->extension(), density] {
            try {
                return Decode(bytes, extension, density).pixels;
            } catch (const ImageError&) {
                return PixelBlock();
            }
        };
    };
}

class SpriteCache : public Object {
public:
    SpriteCache() {
        Assets::OnFolderChanged().AddListener(*this, [this] { Forget(); });
        Screen::OnDensityChanged().AddListener(*this, [this] { RasteriseAgain(); });
        Atlas::OnStartedAfresh().AddListener(*this, [this] { LetGoOfUnused(); });
    }

    SpritePtr Load(std::string_view path) {
        if (const auto found = m_Entries.find(path); found != m_Entries.end()) {
            return found->second.m_Sprite;
        }
        if (g_Deferrals > 0 && Workers::AreApart()) {
            if (const auto file = Assets::Find(path, kImageExtensions);
                file && file->extension() == ".svg") {
                return LoadLater(path, file->string());
            }
        }
        const auto image = ReadImage(path, Screen::Density());
        if (!image) {
            return nullptr;
        }
        const auto sprite = std::make_shared<Sprite>(
            NameOf(path), Place(path, image->pixels, Atlas::For(image->filter)), image->layout);
        sprite->SetDetachedSource(ReadApart(std::string(path), Screen::Density()));
        m_Entries.emplace(path, Entry{sprite, image->isVector});
        return sprite;
    }

    // What nothing else holds and that keeps memory of its own for nothing. A picture on a page
    // stays, as the page is kept for the others on it and would only be copied when it is next
    // asked for.
    void LetGoOfUnusedDrawings() {
        std::erase_if(m_Entries, [](const auto& entry) {
            return entry.second.m_Sprite.use_count() == 1 && IsIdleOnItsOwn(*entry.second.m_Sprite);
        });
    }

private:
    // The layout is read at once, so that the sprite can be placed and sized before it is drawn.
    SpritePtr LoadLater(std::string_view path, const std::string& file) {
        const auto bytes = Assets::Read(path, kImageExtensions);
        if (!bytes) {
            return nullptr;
        }
        SpriteLayout layout;
        try {
            layout = ReadSvgLayout(*bytes);
        } catch (const ImageError& error) {
            Log::Error("{}:{}: {}", file, error.Line(), error.what());
            return nullptr;
        }
        const std::shared_ptr<Sprite> sprite = Sprite::Pending(NameOf(path), layout);
        m_Entries.emplace(path, Entry{sprite, true});
        const float density = Screen::Density();
        const Vector2Int size = SvgPixelSize(layout, density);
        const Atlas& atlas = Atlas::Smooth();
        std::optional<Filter> ownTexture;
        if (atlas.GivesOwnTexture(size.x, size.y)) {
            ownTexture = atlas.GetFilter();
        }
        sprite->MakeWhenAsked([weak = std::weak_ptr(sprite), text = *bytes, density, ownTexture,
                               path = std::string(path), file] {
            Workers::Submit<Rasterised>(
                [text, density, ownTexture] { return Rasterise(text, density, ownTexture); },
                [sprite = weak.lock(), path, file](Rasterised& done) {
                    Finish(*sprite, path, file, done);
                });
        });
        return sprite;
    }

    // A sprite that is ready already was rasterised again meanwhile, at another density.
    static void Finish(Sprite& sprite, std::string_view path, std::string_view file,
                       const Rasterised& done) {
        if (sprite.IsReady()) {
            return;
        }
        if (!done.failure.empty()) {
            Log::Error("{}:{}: {}", file, done.line, done.failure);
            sprite.SetRegion(Sprite::Pending("", {})->Region());
            return;
        }
        sprite.SetRegion(done.texture ? TextureRegion::Whole(done.texture)
                                      : Place(path, done.pixels, Atlas::Smooth()));
        sprite.SetDetachedSource(ReadApart(std::string(path), Screen::Density()));
    }

    struct Entry {
        std::shared_ptr<Sprite> m_Sprite;
        bool m_IsVector;
    };

    // The atlas's pages need not keep their pixels once the display has them, as the files can
    // be read again. A picture with a texture of its own (a full-screen drawing, 4 MB each way)
    // is kept packed instead, so that the display may let its copy go while it is not shown.
    static TextureRegion Place(std::string_view path, const PixelBlock& pixels, Atlas& atlas) {
        TextureRegion region =
            atlas.Add(pixels, [path = std::string(path), density = Screen::Density()] {
                const auto again = ReadImage(path, density);
                return again ? again->pixels : PixelBlock();
            });
        if (atlas.GivesOwnTexture(pixels)) {
            region.texture->KeepPacked();
        }
        return region;
    }

    // Once a place has loaded: what nothing else holds is read again when next asked for, if it
    // lies on a page of before or keeps memory of its own for nothing; what is held but was not
    // drawn in the place before moves to a page of now, so that no old page is kept for it.
    void LetGoOfUnused() {
        std::erase_if(m_Entries, [](const auto& entry) {
            const std::shared_ptr<Sprite>& sprite = entry.second.m_Sprite;
            const TextureRegion& region = sprite->PlacedRegion();
            if (sprite.use_count() > 1) {
                if (sprite->IsMade() && Atlas::IsLeftBehind(region)) {
                    sprite->Region();
                }
                return false;
            }
            return IsIdleOnItsOwn(*sprite) || Atlas::IsStale(region);
        });
    }

    // A large drawing kept packed, which is quick to read again, or one that was never made.
    static bool IsIdleOnItsOwn(const Sprite& sprite) {
        const TextureRegion& region = sprite.PlacedRegion();
        return !sprite.IsMade() ||
               (!region.texture->IsMadeOfPieces() && region.texture->IsQuickToMakeAgain());
    }

    void Forget() {
        m_Entries.clear();
        Atlas::Crisp().Clear();
        Atlas::Smooth().Clear();
    }

    void RasteriseAgain() {
        Atlas::Smooth().Clear();
        for (const auto& [path, entry] : m_Entries) {
            const auto image = entry.m_IsVector ? ReadImage(path, Screen::Density()) : std::nullopt;
            if (image) {
                entry.m_Sprite->SetRegion(Place(path, image->pixels, Atlas::Smooth()));
                entry.m_Sprite->SetDetachedSource(ReadApart(path, Screen::Density()));
            }
        }
    }

    std::map<std::string, Entry, std::less<>> m_Entries;
};

SpriteCache& TheCache() {
    static SpriteCache cache;
    return cache;
}

}  // namespace

SpritePtr Sprites::Load(std::string_view path) {
    return TheCache().Load(path);
}

void Sprites::LetGoOfUnusedDrawings() {
    TheCache().LetGoOfUnusedDrawings();
}

std::vector<SpritePtr> Sprites::LoadFolder(std::string_view folder) {
    std::vector<SpritePtr> sprites;
    for (const std::string& path : Assets::List(folder, kImageExtensions)) {
        if (SpritePtr sprite = Load(path)) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

TexturePtr Sprites::LoadTexture(std::string_view path) {
    const auto image = ReadImage(path, 1.0f);
    return image ? Texture::Create(image->pixels, image->filter) : nullptr;
}

Sprites::Deferring::Deferring() {
    ++g_Deferrals;
}

Sprites::Deferring::~Deferring() {
    --g_Deferrals;
}

TexturePtr Sprites::DecodeTexture(std::string_view bytes) {
    try {
        const ImageFile image = DecodeBitmap(bytes);
        return Texture::Create(image.pixels, image.filter);
    } catch (const ImageError&) {
        return nullptr;
    }
}

}  // namespace lodestep
