/*
 * Converts between numbers and text without regard to the locale, as to_chars and from_chars do.
 */
#include "runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace corvie {

std::string formatNumber(double value) {
    std::array<char, 400> text{}; // enough for any double without an exponent
    // Adding 0.0 turns -0 into 0, so no "-0" is written.
    const auto written = std::to_chars(text.begin(), text.end(), value + 0.0, std::chars_format::fixed);
    return {text.data(), written.ptr};
}

std::string twoDigits(int value) {
    // -3 gives "0" and "0".
    return (value < 10 ? "0" : "") + std::to_string(std::max(value, 0));
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf", and stops without an error before trailing text, as in "12px".
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace corvie
