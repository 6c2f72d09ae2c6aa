/*
 * Counts up from 0 until no file has the name, and words the failure notice.
 */
#include "capture/file_names.h"

#include "platform/files.h"
#include "platform/format.h"

std::string Capture_FirstFreeName(const char* stem, const char* extension) {
    for (int number = 0;; ++number) {
        // The number is padded but not capped: 999 is followed by 1000.
        std::string name = Format("%s%03d%s", stem, number, extension);
        if (!File_Exists(name)) return name;
    }
}

std::string Capture_DescribeFailure(const std::string& name) {
    return Format("ERROR: Unable to create %s !", name.c_str());
}
