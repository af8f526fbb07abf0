/*
 * Walks an object along a path to its target and turns it towards where it is heading. `Steer`
 * decides when to search again, passes the corners that were reached and returns a velocity; it is
 * used in the physics step if there is a body and in the update otherwise. The heading that it
 * leaves behind drives the turn in `OnUpdate`.
 */
#include "engine/navigation/path_agent.h"

#include "engine/navigation/pathfinder.h"
#include "engine/physics/rigidbody.h"

namespace drav {
namespace {

constexpr double SEARCH_INTERVAL = 0.5;
/// A target that has gone this far since the last search is searched for at once.
constexpr float TARGET_JUMP = 3;
/// A crowd can keep an agent from ever standing right on a corner.
constexpr float CORNER_REACH = 0.35f;

}  // namespace

// Also true at the end of a path that could not reach the target, provided that the target is
// still close to where that search looked for it. Otherwise an agent at a blocked goal would never
// count as arrived.
bool PathAgent::ReachedDestination() const {
    if (!target) return false;
    if (DistanceTo(target->Position()) <= endReachedDistance) return true;
    return !_complete && _searchedTarget.Get() == target.Get() && _next == _corners.size() &&
           Distance(_searchedPosition, target->Position()) <= endReachedDistance;
}

void PathAgent::Teleport(Vec3 position) {
    if (_body) {
        _body->Teleport(position);
    } else {
        Self().SetPosition(position);
    }
    ForgetPath();
}

void PathAgent::OnEnable() {
    _body = Self().Get<Rigidbody>();
    ForgetPath();
}

void PathAgent::OnPhysicsStep() {
    if (_body) _body->Walk(Steer());
}

void PathAgent::OnUpdate() {
    if (!_body) Self().SetPosition(Position() + Steer() * Time::Delta());
    if (!canMove || _heading == ZERO || turnSpeed <= 0) return;

    const Vec3 forward = Self().Forward();
    const float yaw = std::atan2(forward.x, forward.z) * RAD_TO_DEG;
    // Brings the difference into -180..180 so that the turn goes the short way: from 170 to -170
    // it is 20, not -340.
    const float turn = std::remainder(std::atan2(_heading.x, _heading.z) * RAD_TO_DEG - yaw, 360.0f);
    const float most = turnSpeed * Time::Delta();
    Self().SetRotation(AngleAxis(yaw + std::clamp(turn, -most, most), UP));
}

Vec3 PathAgent::Steer() {
    _heading = ZERO;
    if (!target) ForgetPath();
    if (!target || !canMove || Time::Delta() <= 0) return ZERO;
    const Vec3 goal = target->Position();
    if (stopsWhenReached && DistanceTo(goal) <= endReachedDistance) return ZERO;

    const bool stale = _searchedTarget.Get() != target.Get() || Time::Now() - _searchedAt >= SEARCH_INTERVAL ||
                       Distance(goal, _searchedPosition) > TARGET_JUMP;
    if (canSearch && stale) Search();
    // Between searches the last corner follows the moving target. A complete path has at least one
    // corner, so `back` is valid.
    if (canSearch && _complete) _corners.back() = goal;

    // The last corner of a complete path is the target and is never passed. An incomplete path can
    // be used up, and the agent then stands still.
    const std::size_t passable = _corners.size() - (_complete ? 1 : 0);
    while (_next < passable && DistanceTo(_corners[_next]) < CORNER_REACH) ++_next;
    if (_next == _corners.size()) return ZERO;

    _heading = Normalized(WithY(_corners[_next] - Position(), 0));
    // Slows down so that one step ends at the corner and not beyond it: with 0.1 left and a step
    // of 0.02 seconds, the speed is at most 5.
    return _heading * std::min(maxSpeed, DistanceTo(_corners[_next]) / Time::Delta());
}

void PathAgent::Search() {
    _searchedTarget = target;
    _searchedPosition = target->Position();
    _searchedAt = Time::Now();
    _next = 0;
    if (Pathfinder* pathfinder = Pathfinder::Active()) {
        _complete = pathfinder->FindPath(Position(), _searchedPosition, radius * Self().WorldScale().x, _corners);
    } else {
        // Without a pathfinder the way is a straight line to the target.
        _complete = true;
        _corners.assign(1, _searchedPosition);
    }
}

void PathAgent::ForgetPath() {
    _corners.clear();
    _next = 0;
    _complete = false;
    // With no searched target, the next `Steer` that has a target finds the path stale and
    // searches at once if it may.
    _searchedTarget = nullptr;
    _heading = ZERO;
}

}  // namespace drav
