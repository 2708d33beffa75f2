/*
 * Runs a shortest-path search over a fixed table of ground points and tests the links on demand
 * against the town's collision shapes. FindWay tries the straight line first; only if that is
 * blocked does it build one Stop per waypoint, spread costs from the start and link the
 * destination as a last stop. The Stops refer to each other by address through `previous`, so they
 * have to stay in place until the way has been read back.
 */
#include "town/ground/WayFinder.h"

#include <algorithm>

#include "core/math/CGameExtention.h"
#include "town/ground/LobbyCollide.h"

namespace lodestep {

namespace {

// Of two equally good ones, the earlier is taken.
const Vector2 kWayPoints[] = {
    {9.1f, 9.6f},    {9.1f, 8.74f},  {7.8f, 8.8f},   {10.3f, 8.6f},   {11.8f, 8.2f},
    {8.4f, 8.1f},    {9.8f, 8.1f},   {6.1f, 7.8f},   {9.1f, 7.8f},    {11.5f, 7.8f},
    {6.1f, 5.8f},    {9.1f, 5.8f},   {11.5f, 5.9f},  {4.6f, 5.5f},    {6.8f, 5.5f},
    {5.0f, 5.5f},    {3.9f, 5.25f},  {4.48f, 5.25f}, {3.9f, 4.72f},   {4.48f, 4.72f},
    {5.0f, 3.8f},    {6.6f, 3.8f},   {7.0f, 3.8f},   {5.82f, 5.84f},  {6.4f, 6.0f},
    {6.6f, 5.4f},    {7.0f, 5.4f},   {8.6f, 6.0f},   {8.6f, 5.4f},    {9.59f, 6.2f},
    {9.59f, 5.6f},   {11.4f, 6.2f},  {11.78f, 6.2f}, {11.62f, 5.68f}, {11.2f, 5.6f},
    {11.64f, 4.84f}, {12.0f, 4.58f}, {11.62f, 4.4f}, {11.62f, 4.0f},  {11.2f, 4.0f},
    {10.58f, 4.6f},  {10.58f, 4.0f}, {9.96f, 4.6f},  {9.96f, 4.0f},   {9.59f, 4.0f},
    {8.6f, 3.8f},    {11.3f, 4.6f},  {4.6f, 3.6f},   {9.1f, 3.6f},    {11.3f, 3.7f},
};

// Also a limit on length: a link is taken only if it beats the cost already there, so a way of 100
// or more is never found.
constexpr float kUnreached = 100;

// The best way found so far to one point.
struct Stop {
    Vector3 position{};
    float cost = kUnreached;
    const Stop* previous = nullptr;
    bool isVisited = false;
};

// The line of sight is by far the dearest test, so it comes last.
void TryLink(const CLobbyCollide& shapes, const Stop& from, Stop& to) {
    const float cost = from.cost + CGameExtention::Distance(from.position, to.position);
    if (cost < to.cost && !shapes.CheckCollide(from.position, to.position)) {
        to.cost = cost;
        to.previous = &from;
    }
}

Stop* CheapestUnvisited(std::vector<Stop>& stops) {
    Stop* cheapest = nullptr;
    for (Stop& stop : stops) {
        // A stop that still costs kUnreached fails this test, so the search ends once the rest
        // cannot be reached.
        if (!stop.isVisited && stop.cost < (cheapest ? cheapest->cost : kUnreached)) {
            cheapest = &stop;
        }
    }
    return cheapest;
}

// Dijkstra's search.
void Spread(const CLobbyCollide& shapes, Stop& origin, std::vector<Stop>& stops) {
    // The origin is not in `stops`, so no link can lead back to it.
    for (Stop* from = &origin; from; from = CheapestUnvisited(stops)) {
        from->isVisited = true;
        for (Stop& to : stops) {
            if (!to.isVisited) {
                TryLink(shapes, *from, to);
            }
        }
    }
}

}  // namespace

std::vector<Vector3> FindWay(const CLobbyCollide& shapes, const Vector3& start,
                             const Vector3& destination) {
    if (!shapes.CheckCollide(start, destination)) {
        return {destination};
    }
    // Filled completely before the search takes addresses of its elements, since growing it later
    // would leave `previous` dangling.
    std::vector<Stop> stops;
    for (const Vector2 point : kWayPoints) {
        stops.push_back({.position = OnGround(point)});
    }
    Stop origin{.position = start, .cost = 0};
    Spread(shapes, origin, stops);

    Stop goal{.position = destination};
    for (const Stop& last : stops) {
        // Unreached stops drop out cheaply here: 100 plus any distance is not below the goal's
        // 100, so no line of sight is tested.
        TryLink(shapes, last, goal);
    }
    std::vector<Vector3> way;
    // Ends at the origin, which has no previous stop, so the start is left out. A goal that was
    // never linked has none either, which gives the empty way.
    for (const Stop* stop = &goal; stop->previous; stop = stop->previous) {
        way.push_back(stop->position);
    }
    std::ranges::reverse(way);
    return way;
}

}  // namespace lodestep
