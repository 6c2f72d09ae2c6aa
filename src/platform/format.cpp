/*
 * Builds printf-style text in two passes, one to measure and one to write.
 */
#include "platform/format.h"

#include <cstdarg>
#include <cstdio>

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(length, '\0');
    // The first pass used the arguments up, so they are started again.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}
