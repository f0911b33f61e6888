#pragma once

#include <string>

namespace corvie {

/// The types of higher folders that lower ones have to make or find. game/ provides the names:
///
///     world().make(world().provided<HandOvers>().itemBox, position());
struct HandOvers {
    std::string battle;
    std::string soul; ///< the one that is steered in battle
    std::string gameOver;
    std::string itemBox;
    std::string topicPage;
    std::string quitOverlay;
};

} // namespace corvie
