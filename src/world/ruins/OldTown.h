#pragma once

namespace corvie {

class ObjectTypes;

/// Who and what stands between the town gate and the end of the viaduct.
void registerOldTown(ObjectTypes& types);

} // namespace corvie
