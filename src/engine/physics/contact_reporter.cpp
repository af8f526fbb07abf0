/*
 * Compares the contacts of two successive steps and tells the components on both sides what began,
 * lasted or ended. `Add` gathers the pairs of a step; `Report` sorts them, walks them against the
 * previous list and then makes them the previous list. Each side is held by a `Ref` and a serial,
 * because a notification may switch off or destroy colliders that later contacts name.
 */
#include "engine/physics/contact_reporter.h"

#include "engine/core/engine.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/rigidbody.h"

namespace drav {

// A different serial means the collider was switched off and on since, so the contact belongs to
// its earlier life. The proxy may be read only after `collider` is known to be there.
bool ContactReporter::Side::IsOn() const {
    return collider && proxy->role != ColliderProxy::Role::Off && proxy->serial == serial;
}

void ContactReporter::Add(ColliderProxy& a, ColliderProxy& b, Vec3 normal) {
    // The lower serial fills the upper half of the key, so serials 3 and 7 give the same key
    // whichever comes first.
    const auto [low, high] = std::minmax(a.serial, b.serial);
    _current.push_back(
        {std::uint64_t{low} << 32 | high, {&a.collider, &a, a.serial}, {&b.collider, &b, b.serial}, normal});
}

void ContactReporter::Report() {
    std::ranges::sort(_current, {}, &Contact::key);
    // Exits come first, so that a collider switched off and on again is left before it is entered.
    auto kept = _current.begin();
    // Both lists are sorted, so one walk is enough. With keys 2 and 5 before and 5 and 9 now, 2
    // exits, 5 stays and 9 enters.
    for (const Contact& contact : _previous) {
        while (kept != _current.end() && kept->key < contact.key) ++kept;
        if (kept == _current.end() || kept->key != contact.key) Notify(contact, Change::Exit);
    }
    auto known = _previous.begin();
    for (const Contact& contact : _current) {
        while (known != _previous.end() && known->key < contact.key) ++known;
        Notify(contact, known != _previous.end() && known->key == contact.key ? Change::Stay : Change::Enter);
    }
    _previous.swap(_current);
    _current.clear();
}

void ContactReporter::Notify(const Contact& contact, Change change) {
    NotifySide(contact.a, contact.b, contact.normal, change);
    NotifySide(contact.b, contact.a, -contact.normal, change);
}

// An exit needs only that both colliders still exist, since being switched off may be what ended
// the contact.
void ContactReporter::NotifySide(const Side& side, const Side& other, Vec3 normal, Change change) {
    // An earlier notification of this step may have switched off or destroyed either.
    if (change == Change::Exit ? !side.collider || !other.collider : !side.IsOn() || !other.IsOn()) return;

    const Collision collision{*other.collider, normal};
    const bool trigger = side.collider->IsTrigger() || collision.other.IsTrigger();
    const auto tell = [&](Component& component) {
        switch (change) {
            case Change::Enter:
                return trigger ? component.OnTriggerEnter(collision.other) : component.OnCollisionEnter(collision);
            case Change::Stay:
                return trigger ? component.OnTriggerStay(collision.other) : component.OnCollisionStay(collision);
            case Change::Exit:
                return trigger ? component.OnTriggerExit(collision.other) : component.OnCollisionExit(collision);
        }
    };
    const auto tellAll = [&](const Object& object) {
        // Counts by index and reads the size anew each turn, as a notified component may add
        // others.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsLive()) Guarded([&] { tell(component); });
        }
    };

    const Object& own = side.collider->Self();
    // Copied before anyone is told, because a component may destroy the collider and its proxy
    // with it.
    const Ref<Rigidbody> body = side.proxy->body;
    tellAll(own);
    // A body on the collider's own object is skipped, or its components would hear twice.
    if (body && &body->Self() != &own) tellAll(body->Self());
}

}  // namespace drav
