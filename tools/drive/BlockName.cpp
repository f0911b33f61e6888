/*
 * Labels a block by the first line of the first text page whose first wording is not empty, or by
 * its page count if there is none.
 */
#include "drive/BlockName.h"

namespace corvie {

std::string blockName(const Block& block) {
    for (const Page& page : block.pages) {
        if (page.kind != Page::Kind::text) continue;
        const std::vector<std::string> wordings = page.text.wordings();
        if (wordings.empty() || wordings.front().empty()) continue;
        const std::string& words = wordings.front();
        return "'" + words.substr(0, words.find('\n')) + "'";
    }
    return "a block of " + std::to_string(block.pages.size()) + " pages without words";
}

} // namespace corvie
