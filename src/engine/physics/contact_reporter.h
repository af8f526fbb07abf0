#pragma once

#include "engine/physics/collider.h"

namespace drav {

/// Turns the pairs that touch in each step into enter, stay and exit notifications. For this folder's own use.
class ContactReporter {
public:
    /// `normal` points from `b` towards `a`. When one is a trigger, that is `a`.
    void Add(ColliderProxy& a, ColliderProxy& b, Vec3 normal = ZERO);

    /// Compares the pairs added since the last call with those before, and notifies, in an order that is the same
    /// in every run.
    void Report();

private:
    enum class Change { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        /// Good while `collider` is.
        ColliderProxy* proxy;
        std::uint32_t serial;

        bool IsOn() const;
    };

    struct Contact {
        std::uint64_t key;
        Side a, b;
        Vec3 normal;
    };

    static void Notify(const Contact& contact, Change change);
    static void NotifySide(const Side& side, const Side& other, Vec3 normal, Change change);

    std::vector<Contact> _previous;
    std::vector<Contact> _current;
};

}  // namespace drav
