/*
 * Turns one entry of the ROM list into the text of one column. RomDetails_GetText finds the header
 * by id and hands it to Version, Date or Country for a TOS image only, as the offsets they read
 * belong to the TOS header.
 */
#include "app/rom_details.h"

#include <array>

#include "machine/memory_map.h"
#include "machine/rom_list.h"
#include "platform/bytes.h"
#include "platform/format.h"
#include "platform/paths.h"

namespace {

// By kind.
constexpr std::array g_RomTypeNames = {"TOS ROM", "Diagnostic", "Application"};

// By country code.
constexpr std::array g_TosCountryNames = {
    "USA",
    "Germany",
    "France",
    "United Kingdom",
    "Spain",
    "Italy",
    "Sweden",
    "Switzerland - French)",
    "Switzerland - German)",
    "Turkey",
    "Finland",
    "Norway",
    "Denmark",
    "Saudi Arabia",
    "Holland",
    "Czechoslovakia",
    "Hungary",
};

constexpr uint16_t CONFIG_PAL = 1;

// Printed in hexadecimal, so bytes 0x02 and 0x06 give "2.6".
std::string Version(const RomHeader& header) {
    return Format("%X.%X", header[TOS_VERSION_OFFSET], header[TOS_VERSION_OFFSET + 1]);
}

// The bytes are binary-coded decimal, so %X prints the digits as they are meant: 0x11, 0x20, 0x19,
// 0x85 gives "20/11/1985". The %02X keeps the zero of a year such as 0x05.
std::string Date(const RomHeader& header) {
    const uint8_t month = header[TOS_DATE_OFFSET];
    const uint8_t day = header[TOS_DATE_OFFSET + 1];
    const uint8_t century = header[TOS_DATE_OFFSET + 2];
    const uint8_t year = header[TOS_DATE_OFFSET + 3];
    return Format("%X/%X/%X%02X", day, month, century, year);
}

std::string Country(const RomHeader& header) {
    // Bit 0 is the video standard and the bits above it are the country: 3 gives code 1 and PAL,
    // "Germany (PAL)". A code past the table gives "Unknown".
    const uint16_t configuration = Bytes_ReadBig16(header, TOS_CONFIG_OFFSET);
    const size_t country = configuration >> 1;
    return Format("%s (%s)", country < g_TosCountryNames.size() ? g_TosCountryNames[country] : "Unknown",
                  configuration & CONFIG_PAL ? "PAL" : "NTSC");
}

}  // namespace

std::string RomDetails_GetText(int32_t id, RomColumn column) {
    const RomHeader* header = RomList_GetHeader(id);
    if (!header) return "";

    const int32_t kind = RomList_GetKind(id);
    const bool tos = kind == ROM_KIND_TOS;
    switch (column) {
        case RomColumn::Filename: return std::string(Path_FileName(RomList_GetPath(id)));
        case RomColumn::Type: return g_RomTypeNames[kind];
        case RomColumn::Base:
            return Format("$%X", tos ? Bytes_ReadBig32(*header, TOS_BASE_OFFSET) : CART_ADDRESS);
        case RomColumn::Version: return tos ? Version(*header) : "";
        case RomColumn::Date: return tos ? Date(*header) : "";
        case RomColumn::Country: return tos ? Country(*header) : "";
        case RomColumn::Active: return RomList_IsActive(id) ? "Yes" : "";
    }
    return "";
}
