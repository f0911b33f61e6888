/*
 * Keeps the instances in one owning list and in lists by class, which are built when a class is
 * first asked about and extended as instances arrive.
 */
#include "runtime/InstanceList.h"

#include <utility>

namespace corvie {

void InstanceList::add(std::shared_ptr<Instance> instance, const ObjectType& type) {
    const auto [lists, isNew] = listsOfType_.try_emplace(&type);
    if (isNew) {
        // One instance answers for its whole type. The cached pointers survive later growth, as
        // map nodes do not move.
        for (auto& [test, members] : byClass_) {
            if (test(*instance)) lists->second.push_back(&members);
        }
    }
    for (Members* members : lists->second) members->push_back(instance.get());
    all_.push_back(std::move(instance));
}

const std::vector<Instance*>& InstanceList::ofClass(ClassTest test) {
    const auto [entry, isNew] = byClass_.try_emplace(test);
    if (isNew) {
        // Types seen before must be tested again, now against this class too.
        listsOfType_.clear();
        for (const auto& instance : all_) {
            if (test(*instance)) entry->second.push_back(instance.get());
        }
    }
    return entry->second;
}

void InstanceList::sweep() {
    if (!std::exchange(needsSweep_, false)) return;
    const auto removed = [](const auto& instance) { return !instance->alive(); };
    // The class lists go first, while all_ still keeps alive what they point to.
    for (auto& [test, members] : byClass_) std::erase_if(members, removed);
    std::erase_if(all_, removed);
}

} // namespace corvie
