#pragma once

#include "runtime/Audio.h"
#include "state/GlobalState.h"

namespace corvie {

/// The desert's music on the current route.
inline std::string_view karnoxTheme() {
    return global.genocide() ? "musExcessOfToxicity_Geno" : "musExcessOfToxicity";
}

/// Both versions, since the route may have changed while one of them played.
inline void pauseKarnoxTheme(Audio& audio) {
    audio.pause("musExcessOfToxicity");
    audio.pause("musExcessOfToxicity_Geno");
}

inline void stopKarnoxTheme(Audio& audio) {
    audio.stop("musExcessOfToxicity");
    audio.stop("musExcessOfToxicity_Geno");
}

inline void resumeKarnoxTheme(Audio& audio) {
    audio.resume(karnoxTheme());
}

} // namespace corvie
