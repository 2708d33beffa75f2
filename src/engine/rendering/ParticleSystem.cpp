/*
 * Steps particles once a frame and draws them as tinted, scaled quads. LateUpdate first moves
 * particles and drops the old ones, then emits what is due, so new ones start at age zero and
 * first move a frame later. Emission runs through one fractional debt, m_Owed, which Play fills
 * with the burst and EmitDue tops up by time and travel. Emit stores positions in the node's space
 * or the world's, and Draw has to make the same choice.
 */
#include "engine/rendering/ParticleSystem.h"

#include <algorithm>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/GraphicsFields.h"
#include "engine/objects/Time.h"
#include "engine/rendering/Scatter.h"
#include "engine/templates/Fields.h"

namespace lodestep {
namespace {

constexpr float kMostParticles = 1000.0f;
constexpr float kPixelSize = 1.0f / SpriteLayout().pixelsPerUnit;

float Centred(float span) {
    return Scatter(-span / 2.0f, span / 2.0f);
}

}  // namespace

void ParticleSystem::Play() {
    m_Emitting = true;
    m_PlayTime = 0.0f;
    // Forgetting the last position keeps a move made since the previous run from counting as
    // travel.
    m_LastPosition.reset();
    m_Owed = static_cast<float>(m_Burst);
    const float longestLife = std::max(m_Lifetime.x, m_Lifetime.y);
    // Room for the burst and a steady stream: rate 10 and lifetime 0.5 reserve 6. Emission by
    // travel may still grow the vector.
    m_Particles.reserve(CeilToInt(Clamp(m_Owed + m_Rate * longestLife + 1, 0.0f, kMostParticles)));
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    // Without this, a node that is enabled again would go on with the particles of its earlier
    // use.
    m_Particles.clear();
}

void ParticleSystem::LateUpdate() {
    Move(Time::DeltaTime());
    if (m_Emitting) {
        EmitDue(Time::DeltaTime());
    }
}

void ParticleSystem::Move(float dt) {
    for (Particle& particle : m_Particles) {
        particle.m_Age += dt;
        // This is the y axis of the space the particles live in, so without m_WorldSpace gravity
        // turns with the node.
        particle.m_Velocity.y -= m_Gravity * dt;
        // The floor at zero stops strong drag on a long frame from reversing the flight: drag 30
        // over 0.05 seconds would otherwise give a factor of -0.5.
        particle.m_Velocity *= std::max(1.0f - m_Drag * dt, 0.0f);
        particle.m_Position += particle.m_Velocity * dt;
        particle.m_Angle += particle.m_Spin * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.m_Age >= p.m_Lifetime; });
}

void ParticleSystem::EmitDue(float dt) {
    m_PlayTime += dt;
    // Fractions carry over: rate 10 at 0.016 seconds a frame owes 0.16 each time, so the seventh
    // frame emits one and keeps 0.12. What exceeds the free room is dropped, not put off.
    m_Owed = std::min(m_Owed + m_Rate * dt + DueForTravel(), kMostParticles - ParticleCount());
    for (; m_Owed >= 1.0f; m_Owed -= 1.0f) {
        Emit();
    }
    // Tested after emitting, so even a duration of zero lets the burst out once.
    m_Emitting = m_Loop || m_PlayTime < m_Duration;
}

// At most one a frame, so that a node which is put somewhere else does not arrive in a cloud.
float ParticleSystem::DueForTravel() {
    const Vector3 position = GetNode().Position();
    // On the first frame after Play there is no last position, and the distance comes out as zero.
    const float travelled = Distance(position, m_LastPosition.value_or(position));
    m_LastPosition = position;
    return std::min(travelled * m_RateOverDistance, 1.0f);
}

void ParticleSystem::Emit() {
    // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105
    // degrees.
    Vector2 position(Centred(m_Shape.x), Centred(m_Shape.y));
    Vector2 velocity =
        Rotated({Scatter(m_Speed.x, m_Speed.y), 0.0f}, m_Direction + Centred(m_Spread));
    if (m_WorldSpace) {
        const Affine& toWorld = GetNode().LocalToWorld();
        position = toWorld.Point(position);
        velocity = toWorld.Direction({velocity, 0.0f});
    }
    m_Particles.push_back(
        {position, velocity, 0.0f, Scatter(-m_Spin, m_Spin), Scatter(m_Lifetime.x, m_Lifetime.y)});
}

void ParticleSystem::Draw(Batcher& batcher, const Affine& worldToScreen) {
    const Affine toScreen = m_WorldSpace ? worldToScreen : worldToScreen * GetNode().LocalToWorld();
    const TextureRegion& region = m_Sprite ? m_Sprite->Region() : Atlas::Crisp().White();
    // Without a sprite each particle is a white square, one pixel wide at size 1.
    const Vector2 size = m_Sprite ? m_Sprite->Size() : Vector2(kPixelSize);
    const Rect area = Rect::FromCorners(-size / 2.0f, size / 2.0f);
    const Look& look = GetMaterial().GetLook();
    const Color tint = look.tint * GetPose().tint;
    for (const Particle& particle : m_Particles) {
        const float progress = particle.m_Age / particle.m_Lifetime;
        const Affine place = Affine::From({particle.m_Position, 0.0f}, particle.m_Angle,
                                          Vector3(Lerp(m_StartSize, m_EndSize, progress)));
        const Color color = Lerp(m_StartColor, m_EndColor, progress) * tint;
        batcher.AddRect({region, color, look.blend}, toScreen * place, area);
    }
}

void ParticleSystem::DescribeFields(Fields& fields) {
    Renderer::DescribeFields(fields);
    fields("sprite", m_Sprite);
    fields("rate", m_Rate);
    fields("rateOverDistance", m_RateOverDistance);
    fields("burst", m_Burst);
    fields("loop", m_Loop);
    fields("duration", m_Duration);
    fields("playOnEnable", m_PlayOnEnable);
    fields("worldSpace", m_WorldSpace);
    fields("shape", m_Shape);
    fields("lifetime", m_Lifetime);
    fields("speed", m_Speed);
    fields("direction", m_Direction);
    fields("spread", m_Spread);
    fields("gravity", m_Gravity);
    fields("drag", m_Drag);
    fields("spin", m_Spin);
    fields("startSize", m_StartSize);
    fields("endSize", m_EndSize);
    fields("startColor", m_StartColor);
    fields("endColor", m_EndColor);
}

}  // namespace lodestep
