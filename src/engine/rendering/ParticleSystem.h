// Emits small sprites that fly, change size and colour, and die. It is its own renderer.
#pragma once

#include <optional>
#include <vector>

#include "engine/rendering/Renderer.h"

namespace lodestep {

class ParticleSystem : public Renderer {
public:
    // Starts emitting from the beginning; particles already in flight go on.
    void Play();
    void Stop() { m_Emitting = false; }
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    // Particles a second.
    void SetEmissionRate(float rate) { m_Rate = rate; }
    // The box they start in. Its depth shows as height, as the ground is seen from above.
    void SetShapeScale(const Vector3& scale) { m_Shape = {scale.x, scale.y + scale.z}; }

    void Draw(Batcher& batcher, const Affine& worldToScreen) override;
    void DescribeFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vector2 m_Position;
        Vector2 m_Velocity;
        float m_Angle;
        float m_Spin;
        float m_Lifetime;
        float m_Age = 0.0f;
    };

    void Move(float dt);
    void EmitDue(float dt);
    float DueForTravel();
    void Emit();

    SpritePtr m_Sprite;
    float m_Rate = 10.0f;
    // Further particles for each unit that the node moves.
    float m_RateOverDistance = 0.0f;
    int m_Burst = 0;
    bool m_Loop = true;
    float m_Duration = 1.0f;
    bool m_PlayOnEnable = true;
    // Particles stay where they were emitted when the node moves on.
    bool m_WorldSpace = false;
    Vector2 m_Shape{0.0f};
    // Ranges, from x to y.
    Vector2 m_Lifetime{0.5f};
    Vector2 m_Speed{0.3f};
    float m_Direction = 90.0f;
    float m_Spread = 360.0f;
    float m_Gravity = 0.0f;
    float m_Drag = 0.0f;
    float m_Spin = 0.0f;
    float m_StartSize = 1.0f;
    float m_EndSize = 1.0f;
    Color m_StartColor;
    Color m_EndColor = colors::kWhite.WithAlpha(0.0f);

    bool m_Emitting = false;
    float m_PlayTime = 0.0f;
    // Particles owed; the burst waits here until whoever activated the node has also placed it.
    float m_Owed = 0.0f;
    std::optional<Vector3> m_LastPosition;
    std::vector<Particle> m_Particles;
};

}  // namespace lodestep
