#pragma once

#include "foundation/singleton.h"

#include <deque>
#include <map>

namespace drav {

/// One line of a pool's list.
struct ObjectInfo {
    /// Its name is the key that copies are rented by.
    Template _prefab;
    /// Copies made when the pool wakes.
    int _poolCount = 1;
};

/// Hands out copies of templates by name and takes them back, so that play makes no new objects. Every template
/// carries a `T` on its root. An unknown name is logged and gives null.
template <class T>
class ObjectPool : public MonoSingleton<ObjectPool<T>> {
public:
    /// The copy that `RentalObject` would give next.
    virtual T* Peek(std::string_view name) {
        Shelf* shelf = FindShelf(name);
        if (!shelf) return nullptr;
        // A rented copy can be destroyed with the object it was parented to, and returned on the way.
        while (!shelf->idle.empty() && !shelf->idle.front()) shelf->idle.pop_front();
        if (shelf->idle.empty()) Restock(name, *shelf);
        return shelf->idle.front();
    }

    /// An active copy; a new one when none is idle.
    virtual T* RentalObject(std::string_view name) {
        T* copy = Peek(name);
        if (!copy) return nullptr;
        FindShelf(name)->idle.pop_front();
        _rentObjects.emplace_back(copy);
        copy->Self().SetActive(true);
        return copy;
    }

    /// Deactivates the copy and keeps it. Returning one twice is harmless; a stranger is destroyed.
    virtual void ReturnObject(T& copy) {
        Object& object = copy.Self();
        object.SetActive(false);
        Shelf* shelf = FindShelf(object.Name());
        if (!shelf) return object.DestroyNow();
        if (std::erase(_rentObjects, &copy) > 0) {
            shelf->idle.emplace_back(&copy);
        } else if (std::find(shelf->idle.begin(), shelf->idle.end(), &copy) == shelf->idle.end()) {
            Log::Info("The game object is not managed by ObjectPool. name : {}", object.Name());
            object.Destroy();
        }
    }

    void ForceReturnAllObjects() {
        for (const Ref<T>& copy : std::vector(_rentObjects)) {
            if (copy) ReturnObject(*copy);
        }
        _rentObjects.clear();
    }

    // Set by the scene.
    std::vector<ObjectInfo> _prefabInfos;

protected:
    void OnAwake() override {
        MonoSingleton<ObjectPool<T>>::OnAwake();
        std::vector<const ObjectInfo*> accepted;
        for (const ObjectInfo& info : _prefabInfos) {
            if (_pool.emplace(info._prefab.Name(), Shelf{info._prefab}).second) {
                accepted.push_back(&info);
            } else {
                Log::Error("{} is already in originals.", info._prefab.Name());
            }
        }
        for (const ObjectInfo* info : accepted) {
            const std::string& name = info->_prefab.Name();
            for (int i = 0; i < info->_poolCount; ++i) Restock(name, _pool.at(name));
        }
    }

    virtual T* CreateElement(std::string_view name) {
        const auto found = _pool.find(name);
        if (found != _pool.end()) return found->second.original.Instantiate().template Get<T>();
        Log::Error("{} is invalid prefab.", name);
        return nullptr;
    }

private:
    struct Shelf {
        Template original;
        std::deque<Ref<T>> idle;
    };

    Shelf* FindShelf(std::string_view name) {
        const auto found = _pool.find(name);
        if (found != _pool.end()) return &found->second;
        Log::Error("{} is not existing.", name);
        return nullptr;
    }

    void Restock(std::string_view name, Shelf& shelf) {
        const Ref<T> copy = CreateElement(name);
        copy->Self().SetActive(false);
        shelf.idle.push_back(copy);
    }

    std::map<std::string, Shelf, std::less<>> _pool;
    std::vector<Ref<T>> _rentObjects;
};

}  // namespace drav
