// Decimal numbers on the command line and in input scripts.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// Nothing unless the whole text is a number in the range.
inline std::optional<int> Number_Parse(std::string_view text, int lowest, int highest) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && value >= lowest && value <= highest ? std::optional(value) : std::nullopt;
}
