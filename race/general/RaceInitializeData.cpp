/*
 * Turns a fresh race set-up into target places, computer powers and computer stats by rewriting
 * carData in place. Position in the list matters: car 0 is the reference for the star target and
 * for the stats, and computer cars are ramped from weak to strong in list order. PolishStats reads
 * the powers as they stand, so running PolishPower before it changes its result. The remaining
 * methods only read the list, as columns or counts.
 */
#include "race/general/RaceInitializeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

void RaceInitializeData::Fields(engine::FieldVisitor& v) {
    v("gameMode", gameMode);
    v("targetStars", targetStars);
    v("carData", carData);
    v("pointsToGetStars", pointsToGetStars);
    v("world", world);
    v("tracks", tracks);
    v("inverse", inverse);
    v("mirror", mirror);
    v("climate", climate);
    v("music", music);
    v("ftueActive", ftueActive);
    v("boss", boss);
}

void RaceInitializeData::ApplyCarsTargetPos(bool teamMode) {
    if (teamMode)
        ApplyCarsTargetPos_Team();
    else
        ApplyCarsTargetPos_NoTeam();
}

// First ranks the list backwards, the last car getting place 1, then puts car 0 where the star
// target wants it. With 6 cars and 3 stars, car 0 gets place 1 and the others 6, 5, 4, 3, 2.
void RaceInitializeData::ApplyCarsTargetPos_NoTeam() {
    const int n = static_cast<int>(carData.size());
    if (n == 0) return;
    for (int i = 0; i < n; ++i) carData[i].targetPos = n - i;
    carData[0].targetPos = 4 - targetStars;
    const int reference = carData[0].targetPos;
    // Makes room for car 0 by moving each computer car at or behind its place back by one, so no
    // place is held twice. With 6 cars and 1 star, car 0 takes 3 and the others go from 5, 4, 3,
    // 2, 1 to 6, 5, 4, 2, 1.
    for (auto& car : carData)
        if (!car.player && car.targetPos >= reference) car.targetPos += 1;
}

void RaceInitializeData::ApplyCarsTargetPos_Team() {
    const int n = static_cast<int>(carData.size());
    std::vector<bool> assigned(n, false);
    int a = n;
    // Each round takes the weakest car not yet placed and gives it the worst place left. Powers
    // 50, 80, 60 get places 3, 1, 2 and points 1, 3, 2.
    for (int round = 0; round < n; ++round) {
        int pick = -1;
        for (int i = 0; i < n; ++i) {
            if (assigned[i]) continue;
            // Lower or equal wins, so ties go to the later car.
            if (pick < 0 || carData[i].power <= carData[pick].power) pick = i;
        }
        assigned[pick] = true;
        carData[pick].targetPoints = n - a + 1;
        carData[pick].targetPos = a;
        --a;
    }
    int playerCar = -1, bestTeamCar = -1, bestPoints = 0;
    for (int i = 0; i < n; ++i) {
        if (carData[i].player) playerCar = i;
        // Points start at 1, so with bestPoints at 0 a team car is found whenever the team has
        // one.
        if (carData[i].playerTeam && carData[i].targetPoints > bestPoints) {
            bestPoints = carData[i].targetPoints;
            bestTeamCar = i;
        }
    }
    // The player trades results with the best placed car of the team, so places and points stay
    // unique and the team's total is unchanged when both belong to it.
    if (playerCar >= 0 && bestTeamCar >= 0 && playerCar != bestTeamCar) {
        std::swap(carData[playerCar].targetPoints, carData[bestTeamCar].targetPoints);
        std::swap(carData[playerCar].targetPos, carData[bestTeamCar].targetPos);
    }
}

void RaceInitializeData::PolishPower() {
    const int n = static_cast<int>(carData.size());
    // Both bounds must be read before the loop, which overwrites the powers they come from. A
    // second call would start from the new range and shift it again.
    const float low = Return_LowestAIPower(), high = Return_HighestAIPower();
    int c = 0;
    for (auto& car : carData) {
        if (car.player) continue;
        if (n - 2 > 0) {
            // The ramp runs from 15% below the lowest power to 5 below the highest. With one
            // player among 6 cars and powers from 100 to 200, the five computer cars get 85, 112,
            // 140, 167 and 195, fractions cut off.
            const float lower = low + low * -15.0f / 100.0f, upper = high - 5;
            const float t = std::clamp(static_cast<float>(c) / static_cast<float>(n - 2), 0.0f, 1.0f);
            car.power = static_cast<int32_t>(lower + (upper - lower) * t);
            ++c;
        } else {
            car.power = static_cast<int32_t>(high - 5);
        }
    }
}

void RaceInitializeData::PolishStats() {
    const int n = static_cast<int>(carData.size());
    if (n == 0) return;
    const float p = static_cast<float>(carData[0].power);
    const float speed = carData[0].statMaxSpeed, accel = carData[0].statAcceleration;
    const float low = Return_LowestAIPower(), high = Return_HighestAIPower();
    // A zero reference power makes the ratios infinite (or undefined); the clamp settles them.
    auto ratio = [p](float power) {
        const float r = power / p;
        return std::isnan(r) ? 0.0f : std::clamp(r, 0.0f, 1.2f);
    };
    // Equal bounds would give every computer car the same stats, so the low end drops to 80%. With
    // a reference power of 100, bounds of 90 and 150 give ratios 0.9 and 1.2, the second one
    // clamped; a speed of 200 then ramps from 180 to 240.
    const float lowRatio = ratio(low == high ? low * 0.8f : low), highRatio = ratio(high);
    const float lowSpeed = speed * lowRatio, highSpeed = speed * highRatio;
    const float lowAccel = accel * lowRatio, highAccel = accel * highRatio;
    int c = 0;
    for (auto& car : carData) {
        if (car.player) continue;
        if (n - 2 > 0) {
            const float t = std::clamp(static_cast<float>(c) / static_cast<float>(n - 2), 0.0f, 1.0f);
            car.statMaxSpeed = lowSpeed + (highSpeed - lowSpeed) * t;
            car.statAcceleration = lowAccel + (highAccel - lowAccel) * t;
            ++c;
        } else {
            car.statMaxSpeed = highSpeed;
            car.statAcceleration = highAccel;
        }
    }
}

float RaceInitializeData::Return_LowestAIPower() const {
    // With no computer car this huge start value is returned, while the highest power comes back
    // as 0; the polishing loops then have no car to use them on.
    float lowest = std::numeric_limits<float>::max();
    for (auto& car : carData)
        if (!car.player) lowest = std::min(lowest, static_cast<float>(car.power));
    return lowest;
}

float RaceInitializeData::Return_HighestAIPower() const {
    float highest = 0;
    for (auto& car : carData)
        if (!car.player) highest = std::max(highest, static_cast<float>(car.power));
    return highest;
}

namespace {
// Keeps list order and length, so entry i of each result belongs to carData[i], empty strings
// included.
template <class F>
std::vector<std::string> Collect(const std::vector<RaceInitializeData_Car>& cars, F field) {
    std::vector<std::string> out;
    out.reserve(cars.size());
    for (auto& car : cars) out.push_back(field(car));
    return out;
}
}  // namespace

std::vector<std::string> RaceInitializeData::Return_Cars() const {
    return Collect(carData, [](auto& c) { return c.carName; });
}
std::vector<std::string> RaceInitializeData::Return_CarsElements() const {
    return Collect(carData, [](auto& c) { return c.element; });
}
std::vector<std::string> RaceInitializeData::Return_CarsAudio() const {
    return Collect(carData, [](auto& c) { return c.engineAudio; });
}

int RaceInitializeData::Return_Enemies() const {
    return static_cast<int>(
        std::count_if(carData.begin(), carData.end(), [](auto& c) { return !c.playerTeam; }));
}
// Counts teammates only: the player's own car is left out here, yet it is not an enemy either when
// it is on the player's team.
int RaceInitializeData::Return_Players() const {
    return static_cast<int>(
        std::count_if(carData.begin(), carData.end(), [](auto& c) { return c.playerTeam && !c.player; }));
}
