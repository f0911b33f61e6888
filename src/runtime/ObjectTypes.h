#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Instance.h"
#include "runtime/NameMap.h"

namespace corvie {

/// What every instance of a type starts with, before its room's properties and its create handler.
struct ObjectData {
    std::string sprite;
    double scale = 1;
    double frameSpeed = 1;
    double depth = 0;
    bool solid = false;
    bool persistent = false;
    bool visible = true;
    bool madeFirst = false; ///< a room makes it before its other objects
};

struct ObjectType {
    std::string name;
    ObjectData data;
    std::function<Instance*()> construct;
};

/// Every object type, by name and by class.
class ObjectTypes {
public:
    /// Types that differ only in numbers share a class: the arguments go to its constructor.
    template <class T, class... Arguments>
    void add(std::string name, ObjectData data = {}, Arguments... arguments) {
        insert(&isA<T>, {std::move(name), std::move(data), [=]() -> Instance* { return new T(arguments...); }});
    }

    /// Null if there is none.
    const ObjectType* find(std::string_view name) const;
    const ObjectType& named(std::string_view name) const;
    /// The first type that was added with exactly that class.
    const ObjectType& ofClass(ClassTest test, const char* className) const;
    std::vector<std::string> names() const;

private:
    void insert(ClassTest test, ObjectType type);

    NameMap<ObjectType> byName_;
    std::unordered_map<ClassTest, const ObjectType*> byClass_;
};

} // namespace corvie
