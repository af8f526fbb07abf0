#pragma once

#include <cstddef>
#include <vector>

namespace drav {

/// The live components of one system, in the order in which they joined. Joining and leaving take constant time and
/// are safe during `ForEach`. `T` keeps its place in a member `_rosterIndex`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (!_walking && _holes * 2 > _members.size()) CloseHoles();
        member._rosterIndex = _members.size();
        _members.push_back(&member);
    }

    void Remove(T& member) {
        _members[member._rosterIndex] = nullptr;
        ++_holes;
    }

    /// Those who join meanwhile are not visited.
    template <class Visit>
    void ForEach(Visit&& visit) {
        _walking = true;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (_members[i]) visit(*_members[i]);
        }
        _walking = false;
    }

private:
    void CloseHoles() {
        std::erase(_members, nullptr);
        for (std::size_t i = 0; i < _members.size(); ++i) _members[i]->_rosterIndex = i;
        _holes = 0;
    }

    std::vector<T*> _members;
    std::size_t _holes = 0;
    bool _walking = false;
};

}  // namespace drav
