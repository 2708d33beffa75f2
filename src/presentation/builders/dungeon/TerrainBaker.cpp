#include "presentation/builders/dungeon/TerrainBaker.h"

#include <algorithm>
#include <unordered_map>

namespace lodestep {

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr int kCell = 20;  // pixels
constexpr int kCellCentre = kCell / 2;
constexpr size_t kCellArea = kCell * kCell;
constexpr int kLargestRoom = Texture::kLargestSide / kCell;
constexpr uint8_t kFaintestVisible = 26;  // an alpha of a tenth
constexpr uint8_t kOpaque = 255;

bool IsClear(Color32 pixel) {
    return pixel.a < kFaintestVisible;
}

// The pixels of each piece, read once a bake: a piece's page may have given its own up, and then
// makes the piece again from its file each time it is read.
class PieceImages {
public:
    const PixelBlock& Of(const SpritePtr& sprite) {
        const auto [entry, isNew] = m_Images.try_emplace(sprite.get());
        if (isNew) {
            entry->second = sprite->GetPixels();
        }
        return entry->second;
    }

    PixelBlock At(const PieceTable& table, Vector2Int key) {
        const SpritePtr* sprite = table.Find(key);
        return sprite ? Of(*sprite) : PixelBlock();
    }

private:
    std::unordered_map<const Sprite*, PixelBlock> m_Images;
};

// A low piece still takes its whole cell.
PixelBlock PaddedToCell(PixelBlock block) {
    block.height = std::max(block.height, kCell);
    block.pixels.resize(static_cast<size_t>(block.width) * block.height);
    return block;
}

// Takes the pixels of `under`, from its pixel `first` on, wherever `block` is clear.
void ShowThrough(PixelBlock& block, const PixelBlock& under, size_t first) {
    for (size_t i = 0; i < block.pixels.size() && i + first < under.pixels.size(); ++i) {
        if (IsClear(block.pixels[i])) {
            block.pixels[i] = under.pixels[i + first];
        }
    }
}

// Two cells high with an open lower cell, which belongs to the top of the piece in front of it.
bool IsTallAndOpen(const PixelBlock& block) {
    return block.height > kCell && block.height <= 2 * kCell && block.width > kCellCentre &&
           IsClear(block.At(kCellCentre, kCellCentre));
}

PixelBlock MergeOverlay(Vector2Int key, const PieceTable& base, const PieceTable& overlay,
                        PieceImages& images) {
    PixelBlock block = images.At(overlay, key);
    if (IsTallAndOpen(block)) {
        ShowThrough(block, images.At(overlay, key - Vector2Int(0, kCell)), kCellArea);
    } else {
        ShowThrough(block, images.At(base, key), 0);
    }
    return block;
}

void ClearOpenCells(Texture& texture) {
    const PixelBlock nothing(kCell, kCell);
    for (int y = 0; y < texture.Height(); y += kCell) {
        for (int x = 0; x < texture.Width(); x += kCell) {
            if (texture.GetPixel(x + kCellCentre, y + kCellCentre).a < kOpaque) {
                texture.SetPixels(x, y, nothing);
            }
        }
    }
}

TexturePtr Bake(Vector2Int cells, const PieceTable& base, const PieceTable& overlay,
                const PieceTable& decoration) {
    PieceImages images;
    TexturePtr texture = Texture::Create(cells.x * kCell, cells.y * kCell);
    for (const auto& [key, sprite] : base) {
        texture->SetPixels(key.x, key.y, PaddedToCell(images.Of(sprite)));
    }
    for (const auto& [key, sprite] : overlay) {
        texture->SetPixels(key.x, key.y, MergeOverlay(key, base, overlay, images));
    }
    for (const auto& [key, sprite] : decoration) {
        texture->SetPixels(key.x, key.y, images.Of(sprite));
    }
    if (static_cast<int>(base.size()) < cells.x * cells.y) {
        ClearOpenCells(*texture);
    }
    return texture;
}

}  // namespace

// Positions far outside any room are drawn in, so that sums of pixels cannot overflow.
Vector2Int PiecePixel(Vector2 position) {
    const auto pixel = [](float units) {
        constexpr int kFarOutside = 2 * Texture::kLargestSide;
        return Clamp(RoundToInt(units * kPixelsPerUnit), -kFarOutside, kFarOutside);
    };
    return {pixel(position.x), pixel(position.y)};
}

bool CanBake(Vector2Int cells) {
    return cells.x > 0 && cells.y > 0 && cells.x <= kLargestRoom && cells.y <= kLargestRoom;
}

// A large room's picture is several MB, and only the room the player is in is shown.
SpritePtr CreatSprite(Vector2Int cells, const PieceTable& base, const PieceTable& overlay,
                      const PieceTable& decoration) {
    const TexturePtr texture = Bake(cells, base, overlay, decoration);
    texture->KeepPacked();
    return Sprite::Create(texture, {0.5f, 0.5f}, kPixelsPerUnit);
}

}  // namespace lodestep
