#pragma once

#include <string>

// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
