#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Instance.h"

namespace corvie {

/// Owns the instances, oldest first, and finds those of a class without looking at the others.
/// Removed instances stay in every list until `sweep`.
class InstanceList {
public:
    void add(std::shared_ptr<Instance> instance, const ObjectType& type);
    const std::vector<std::shared_ptr<Instance>>& all() const { return all_; }
    const std::vector<Instance*>& ofClass(ClassTest test);

    void noteRemoval() { needsSweep_ = true; }
    /// Frees the removed instances.
    void sweep();

private:
    using Members = std::vector<Instance*>;

    std::vector<std::shared_ptr<Instance>> all_;
    std::unordered_map<ClassTest, Members> byClass_; ///< for each class that was ever asked about
    std::unordered_map<const ObjectType*, std::vector<Members*>> listsOfType_;
    bool needsSweep_ = false;
};

} // namespace corvie
