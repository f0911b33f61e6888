/*
 * Registers object types by name and by class, and turns a failed lookup into a Fault except in
 * find. byName_ owns the types; byClass_ points into it, which holds because map nodes stay put
 * when the map grows.
 */
#include "runtime/ObjectTypes.h"

#include <algorithm>

#include "runtime/Fault.h"

namespace corvie {

void ObjectTypes::insert(ClassTest test, ObjectType type) {
    // Copied first, since the type is moved away before the Fault may need its name.
    const std::string name = type.name;
    const auto [entry, isNew] = byName_.emplace(name, std::move(type));
    if (!isNew) throw Fault("two object types are named " + name);
    // emplace keeps an existing entry, so the first type of a class stays.
    byClass_.emplace(test, &entry->second);
}

const ObjectType* ObjectTypes::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &found->second;
}

const ObjectType& ObjectTypes::named(std::string_view name) const {
    if (const ObjectType* type = find(name)) return *type;
    throw Fault("there is no object type " + std::string(name));
}

const ObjectType& ObjectTypes::ofClass(ClassTest test, const char* className) const {
    const auto found = byClass_.find(test);
    if (found == byClass_.end()) throw Fault(std::string("no object type is registered for the class ") + className);
    return *found->second;
}

std::vector<std::string> ObjectTypes::names() const {
    std::vector<std::string> names;
    names.reserve(byName_.size());
    for (const auto& [name, type] : byName_) names.push_back(name);
    // Hash order is unspecified.
    std::ranges::sort(names);
    return names;
}

} // namespace corvie
