#include "state/GlobalState.h"

namespace corvie {

GlobalState global;

} // namespace corvie
