/*
 * Keeps the list of free perches that the birds share. Take removes one for a new bird, and
 * ChooseNextPos swaps a bird's place for a free one, so the list shrinks only while birds are
 * being created.
 */
#include "town/ambient/Perches.h"

#include <utility>

#include "core/math/CGameExtention.h"
#include "core/math/CGameRandom.h"
#include "town/ground/Shapes.h"

namespace lodestep {

namespace {

const Vector2 kPerches[] = {
    {5.5f, 8.3f},   {5.45f, 8.9f},  {5.0f, 8.05f},  {4.3f, 8.05f}, {4.5f, 8.3f},   {2.75f, 5.6f},
    {2.05f, 5.05f}, {2.1f, 5.4f},   {2.6f, 6.0f},   {3.15f, 3.7f}, {2.85f, 2.85f}, {3.75f, 2.85f},
    {4.3f, 2.7f},   {4.3f, 2.7f},   {4.98f, 2.6f},  {5.8f, 2.6f},  {9.4f, 2.5f},   {12.28f, 2.8f},
    {12.9f, 4.8f},  {13.0f, 3.15f}, {10.4f, 5.25f}, {14.4f, 8.1f}, {14.0f, 7.6f},  {13.0f, 8.4f},
    {12.3f, 8.4f},  {10.5f, 7.25f},
};

constexpr float kShortestFlight = 0.8f;
constexpr int kDraws = 10;

}  // namespace

Perches::Perches() {
    for (const Vector2 perch : kPerches) {
        m_vDestPosList.push_back(OnGround(perch));
    }
}

size_t Perches::DrawIndex() const {
    return CGameRandom::Instance().RandInt(static_cast<int>(m_vDestPosList.size()));
}

Vector3* Perches::DrawUntil(auto isGood) {
    // Ten random draws, not a search: null can also mean that a good perch was missed. The empty
    // check keeps DrawIndex from drawing out of nothing.
    for (int draw = 0; draw < kDraws && !m_vDestPosList.empty(); ++draw) {
        if (Vector3& perch = m_vDestPosList[DrawIndex()]; isGood(perch)) {
            return &perch;
        }
    }
    return nullptr;
}

Vector3 Perches::Take() {
    // Needs at least one free perch; there is no check here.
    const auto chosen = m_vDestPosList.begin() + DrawIndex();
    const Vector3 perch = *chosen;
    m_vDestPosList.erase(chosen);
    return perch;
}

// A diagonal flight looks best, so those are tried first.
Vector3 Perches::ChooseNextPos(const Vector3& src) {
    Vector3* next = DrawUntil([&](const Vector3& perch) {
        return std::abs(perch.x - src.x) > kShortestFlight &&
               std::abs(perch.z - src.z) > kShortestFlight;
    });
    if (!next) {
        // From (5.5, 8.3), the perch (4.3, 8.05) fails the first test, as z differs by only 0.25,
        // but passes here, being more than 0.8 away.
        next = DrawUntil([&](const Vector3& perch) {
            return CGameExtention::Distance(perch, src) > kShortestFlight;
        });
    }
    // The slot chosen takes the place the bird leaves, so the number of free perches stays the
    // same.
    return next ? std::exchange(*next, src) : src;
}

}  // namespace lodestep
