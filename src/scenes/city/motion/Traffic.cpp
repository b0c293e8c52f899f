/*
 * Moves cars along one-way lanes that run from junction to junction. A car's `travelled` starts at
 * the edge of the junction behind it, reaches the next junction at 14 and ends across it at 22,
 * where the car changes to its next lane. Drive picks an exit at the stop line, waits for
 * IsJunctionFree and advances as far as GetLimit allows; Place turns the result into a position.
 * Cars are handled one by one, so a later car already sees a junction claimed by an earlier one in
 * the same frame.
 */
#include "scenes/city/motion/Traffic.h"

#include "base/time/Clock.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Speed = 5.5f;
constexpr float LaneOffset = CityMap::HalfRoadway / 2;
/// From one car's middle to that of the car before it.
constexpr float Spacing = 4.8f;
constexpr float JunctionStart = 2 * CityMap::HalfBlock;
constexpr float StopLine = JunctionStart - 2.2f;

Vec2 RightOf(Cell heading)
{
    return Vec2(heading.y, -heading.x) * LaneOffset;
}

} // namespace

Traffic::Traffic(const CityMap& map)
{
    for (const Cell junction : CityMap::AllBlocks()) {
        for (const Cell heading : Headings) {
            if (map.HasStreet(junction, heading))
                lanes.push_back({junction, heading});
        }
    }
    const auto isDeadEnd = [this](const Lane& lane) { return GetExits(lane).empty(); };
    // Removing a lane can leave those that led into it without an exit, so the search starts
    // afresh each time. Afterwards every lane has an exit, which ChooseExit relies on. Lanes that
    // leave the drawing go this way too.
    for (auto dead = std::ranges::find_if(lanes, isDeadEnd); dead != lanes.end();
         dead = std::ranges::find_if(lanes, isDeadEnd))
        lanes.erase(dead);
}

void Traffic::AddCar(GameObject& object, Route route)
{
    std::vector<Lane> empty = lanes;
    for (const Car& other : cars)
        std::erase(empty, other.lane);
    // At least one lane must still be without a car, or there is nothing to pick.
    const Lane lane = empty.at(random.Range(0, static_cast<int>(empty.size())));
    // The next lane starts out equal to the current one, so Place drives straight until an exit is
    // chosen.
    cars.push_back({object.GetTransform(), route, lane, lane, random.Range(0.0f, StopLine)});
    Place(cars.back());
}

void Traffic::Update()
{
    for (Car& car : cars) {
        Drive(car);
        Place(car);
    }
}

std::vector<Traffic::Lane> Traffic::GetExits(const Lane& lane) const
{
    std::vector<Lane> exits;
    std::ranges::copy_if(lanes, std::back_inserter(exits),
        [&](const Lane& exit) { return exit.junction == lane.End() && exit.heading != -lane.heading; });
    return exits;
}

Traffic::Lane Traffic::ChooseExit(const Car& car)
{
    const std::vector<Lane> exits = GetExits(car.lane);
    if (car.route == Route::Random || !Camera::Main())
        return exits[random.Range(0, static_cast<int>(exits.size()))];
    const Vec3 focus = GetTransform().InverseTransformPoint(Camera::Main()->view.focus);
    return std::ranges::min(
        exits, {}, [&](const Lane& exit) { return glm::distance(OnGround(CityMap::JunctionOf(exit.End())), focus); });
}

bool Traffic::IsJunctionFree(const Car& car) const
{
    return std::ranges::none_of(cars, [&](const Car& other) {
        // Two cars going straight in opposite directions keep to their own sides.
        const bool passing = other.lane.heading == -car.lane.heading && other.next.heading == -car.next.heading &&
            car.lane.heading == car.next.heading;
        // The other car comes from where this one is going and leaves where this one came from, so
        // their curves do not meet.
        const bool sameBend = other.next.heading == -car.lane.heading && other.lane.heading == -car.next.heading;
        const bool crossing = other.mayCross && other.lane.End() == car.lane.End() && other.lane != car.lane;
        // Also waits until the first 2.4 units of the next lane are clear. Cars of the same lane
        // are left to GetLimit.
        return (crossing && !passing && !sameBend) || (other.lane == car.next && other.travelled < Spacing / 2);
    });
}

float Traffic::GetLimit(const Car& car) const
{
    float limit = car.mayCross ? 2 * CityMap::Pitch : StopLine;
    for (const Car& other : cars) {
        // A car at 1 on the next lane holds this one at 22 + 1 - 4.8 = 18.2.
        if (other.lane == car.lane && other.travelled > car.travelled)
            limit = std::min(limit, other.travelled - Spacing);
        else if (car.mayCross && other.lane == car.next)
            limit = std::min(limit, CityMap::Pitch + other.travelled - Spacing);
    }
    // Never less than the distance already covered, so a car stops but does not back up.
    return std::max(limit, car.travelled);
}

void Traffic::Drive(Car& car)
{
    if (!car.mayCross && car.travelled >= StopLine) {
        // Must come before IsJunctionFree, which reads the chosen exit. Both are repeated each
        // frame while the car waits.
        car.next = ChooseExit(car);
        car.mayCross = IsJunctionFree(car);
    }
    car.travelled = std::min(car.travelled + Speed * Clock::DeltaTime(), GetLimit(car));
    if (car.travelled >= CityMap::Pitch) {
        // Keeps the overshoot: 22.1 becomes 0.1 on the next lane. Clearing `mayCross` then frees
        // the junction for others.
        car.travelled -= CityMap::Pitch;
        car.lane = car.next;
        car.mayCross = false;
    }
}

void Traffic::Place(const Car& car)
{
    const Cell in = car.lane.heading;
    const Cell out = car.next.heading;
    const Vec2 junction = CityMap::JunctionOf(car.lane.End());
    const Vec2 entry = junction + RightOf(in) - Vec2(in) * CityMap::HalfStreet;
    Vec2 point = entry + Vec2(in) * (car.travelled - JunctionStart);
    Vec2 direction(in);
    if (car.travelled > JunctionStart && in != out) {
        const float t = (car.travelled - JunctionStart) / (2 * CityMap::HalfStreet);
        // Where the two lanes would meet, the middle control point of a quadratic curve from entry
        // to exit. The curve ends exactly where the next lane begins, so the change of lanes shows
        // no jump.
        const Vec2 corner = junction + RightOf(in) + RightOf(out);
        const Vec2 from = glm::mix(entry, corner, t);
        direction = glm::mix(corner, junction + RightOf(out) + Vec2(out) * CityMap::HalfStreet, t) - from;
        point = from + direction * t;
    }
    car.transform->SetLocalPosition(OnGround(point, 0.04f));
    car.transform->SetLocalRotation(Euler({0, Degrees(std::atan2(direction.x, direction.y)), 0}));
}
