#pragma once

namespace corvie {

class ObjectTypes;

/// The four doors that open on a condition, and otherwise say that they are locked.
/// Each stands on the middle of its sill.
void registerDoors(ObjectTypes& types);

} // namespace corvie
