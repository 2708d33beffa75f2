/*
 * Cuts a sprite into a jittered grid of triangles and lets them fly on a node of their own.
 * Explode hides the source only after the Shards constructor has copied its look, place and
 * sorting, so the pieces read nothing from it later. Draw computes each piece's place, turn and
 * fade from its starting values and the shared age instead of stepping them. LateUpdate advances
 * that age and destroys the node at the end.
 */
#include "engine/rendering/Fracture.h"

#include "engine/objects/Time.h"
#include "engine/rendering/Scatter.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

constexpr int kMostCellsASide = 16;
// How far an inner corner of the grid strays, in cells.
constexpr float kCornerJitter = 0.3f;
// Shares of the speed: outward from the centre, and upward off the ground.
constexpr float kBurstShare = 0.5f;
constexpr float kLiftShare = 1.0f;
constexpr float kSlowestShare = 0.4f;
constexpr float kFastestSpin = 540.0f;
// The pieces fade during this last share of their life.
constexpr float kFadeShare = 0.35f;

// Points of the sprite, from (0, 0) to (1, 1).
using Triangle = std::array<Vector2, 3>;

// Corners are worked out first and shared by the triangles round them, so the pieces fit together
// before they part. The default 3 by 3 gives 16 corners and 18 triangles.
std::vector<Triangle> Cut(Vector2 pieces) {
    const int columns = Clamp(RoundToInt(pieces.x), 1, kMostCellsASide);
    const int rows = Clamp(RoundToInt(pieces.y), 1, kMostCellsASide);
    const auto line = [](int index, int count) {
        // Border corners stay put, which keeps the sprite's outer edge. Inner ones stray less than
        // half a cell, so neighbours keep their order: with 3 columns, corner 1 lands between 0.7
        // / 3 and 1.3 / 3, and corner 2 no lower than 1.7 / 3.
        const bool isInner = index > 0 && index < count;
        return (index + (isInner ? Scatter(-kCornerJitter, kCornerJitter) : 0.0f)) / count;
    };
    std::vector<Vector2> corners;
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            corners.emplace_back(line(x, columns), line(y, rows));
        }
    }
    const auto at = [&](int x, int y) { return corners[y * (columns + 1) + x]; };
    std::vector<Triangle> triangles;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            triangles.push_back({at(x, y), at(x + 1, y), at(x + 1, y + 1)});
            triangles.push_back({at(x, y), at(x + 1, y + 1), at(x, y + 1)});
        }
    }
    return triangles;
}

// The pieces in flight, on a node of their own that goes with them.
class Shards : public Renderer {
public:
    Shards(const SpriteRenderer& source, Vector2 pieces, Vector2 push, float speed, float lifetime)
        : m_Sprite(source.ShownSprite()), m_Color(source.GetColor()), m_Lifetime(lifetime) {
        SetSortingLayer(source.GetSortingLayer());
        SetSortingOrder(source.SortingOrder());
        const Rect area = source.Area();
        const Affine toWorld = source.AreaToWorld();
        const auto inWorld = [&](Vector2 p) { return toWorld.Point(area.Min() + area.Size() * p); };
        for (const Triangle& cut : Cut(pieces)) {
            const Vector2 centre = inWorld((cut[0] + cut[1] + cut[2]) / 3.0f);
            // With a push to the right and speed 0.9, a piece straight right of the middle starts
            // at up to 1.35 units a second, and one straight left still moves right, at up to
            // 0.45.
            const Vector2 outward = Normalized(centre - inWorld(Vector2(0.5f)));
            m_Shards.push_back(
                {cut,
                 {inWorld(cut[0]) - centre, inWorld(cut[1]) - centre, inWorld(cut[2]) - centre},
                 centre,
                 (push + outward * kBurstShare) * speed * Scatter(kSlowestShare, 1.0f),
                 kLiftShare * speed * Scatter(kSlowestShare, 1.0f),
                 Scatter(-kFastestSpin, kFastestSpin)});
        }
    }

    void LateUpdate() override {
        m_Age += Time::DeltaTime();
        if (m_Age >= m_Lifetime) {
            GetNode().Destroy();
        }
    }

    void Draw(Batcher& batcher, const Affine& worldToScreen) override {
        const float progress = Clamp01(m_Age / m_Lifetime);
        // Full until progress 0.65, then falling evenly to zero: at 0.825 it is 0.175 / 0.35, half
        // the sprite's alpha.
        const float alpha = m_Color.a * Clamp01((1.0f - progress) / kFadeShare);
        const Color32 color = Color32::From(m_Color.WithAlpha(alpha));
        const TextureRegion& region = m_Sprite->Region();
        // The speed drops evenly to zero, so a piece covers half of velocity times lifetime. The
        // lift peaks at mid-life at a quarter of lift times lifetime: 0.135 units for 0.9 over 0.6
        // seconds.
        for (const Shard& shard : m_Shards) {
            // Each piece slows to a stop, and is back on the ground as its life ends.
            const Vector2 centre = shard.m_Start +
                                   shard.m_Velocity * m_Age * (1.0f - progress / 2.0f) +
                                   Vector2(0.0f, shard.m_Lift * m_Age * (1.0f - progress));
            const Affine toScreen =
                worldToScreen * Affine::From({centre, 0.0f}, shard.m_Spin * m_Age, Vector3(1.0f));
            const auto corner = [&](size_t i) {
                return Vertex{toScreen.Point(shard.m_Corners[i]), color, region.Uv(shard.m_Cut[i])};
            };
            batcher.AddTriangle(*region.texture, {corner(0), corner(1), corner(2)});
        }
    }

private:
    struct Shard {
        Triangle m_Cut;
        // From its centre, in world units.
        std::array<Vector2, 3> m_Corners;
        Vector2 m_Start;
        Vector2 m_Velocity;
        float m_Lift;
        float m_Spin;
    };

    SpritePtr m_Sprite;
    Color m_Color;
    float m_Lifetime;
    float m_Age = 0.0f;
    std::vector<Shard> m_Shards;
};

}  // namespace

void Fracture::Explode(Vector2 direction) {
    auto* source = GetNode().FindComponent<SpriteRenderer>();
    if (!source || !source->IsRunning() || !source->ShownSprite()) {
        return;
    }
    Node& shards = Node::Create("Shards");
    // Draw places the pieces in world units whatever this position is, but WorldPainter sorts by
    // the node's z, so this keeps their depth.
    shards.SetPosition(GetNode().Position());
    shards.AddComponent<Shards>(*source, m_Pieces, Normalized(direction), m_Speed, m_Lifetime);
    source->SetEnabled(false);
    m_Hidden = source;
}

void Fracture::OnDisable() {
    // Only a sprite that Explode hid is shown again. The handle tests false if that sprite has
    // been destroyed meanwhile.
    if (m_Hidden) {
        m_Hidden->SetEnabled(true);
    }
    m_Hidden = nullptr;
}

void Fracture::DescribeFields(Fields& fields) {
    fields("pieces", m_Pieces);
    fields("speed", m_Speed);
    fields("lifetime", m_Lifetime);
    // A copy made while the sprite is hidden must bring back its own sprite, not that of the
    // original.
    fields.Remap(m_Hidden);
}

}  // namespace lodestep
