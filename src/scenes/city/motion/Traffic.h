#pragma once

#include "base/Random.h"
#include "engine/scene/Component.h"
#include "scenes/city/map/CityMap.h"

/// Drives cars about a city's streets, on the right, never into a dead end or one another. Its object's space is
/// the map's.
class Traffic : public Component {
public:
    enum class Route { Random, NearCamera };

    explicit Traffic(const CityMap& map);

    /// Puts a child of this object on a street that has no car yet. Throws when there is none left.
    void AddCar(GameObject& object, Route route = Route::Random);

protected:
    void Update() override;

private:
    /// One side of a street, from one junction to the next.
    struct Lane {
        Cell junction;
        Cell heading;

        Cell End() const { return junction + heading; }
        bool operator==(const Lane&) const = default;
    };

    struct Car {
        Ref<Transform> transform;
        Route route;
        Lane lane;
        /// Taken on reaching the junction at the end of the lane.
        Lane next;
        /// Along the lane and on across that junction.
        float travelled = 0;
        bool mayCross = false;
    };

    std::vector<Lane> GetExits(const Lane& lane) const;
    Lane ChooseExit(const Car& car);
    bool IsJunctionFree(const Car& car) const;
    float GetLimit(const Car& car) const;
    void Drive(Car& car);
    static void Place(const Car& car);

    std::vector<Lane> lanes;
    std::vector<Car> cars;
    RandomSource random;
};
