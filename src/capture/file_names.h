// The numbered names of screenshots and recordings.
#pragma once

#include <string>

// The stem, the lowest number that gives a name which nothing has yet, and the extension with its dot.
std::string Capture_FirstFreeName(const char* stem, const char* extension);

// What the user is told of a file that could not be created or completed.
std::string Capture_DescribeFailure(const std::string& name);
