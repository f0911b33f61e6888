#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvie {

/// The shortest text that reads back as the same number, in any locale: "12", "0.25".
std::string formatNumber(double value);
/// "07"; never less than "00".
std::string twoDigits(int value);
/// Nothing unless the whole text is one finite number.
std::optional<double> parseNumber(std::string_view text);

} // namespace corvie
