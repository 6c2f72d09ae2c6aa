/*
 * Keeps the settings as one flat sorted map from full names to values, loaded from a text file and
 * written back whole. A key is a shared hold on that map plus a prefix that ends in a backslash. A
 * parent without values makes RegCreateKey load the file afresh, while keys made below share their
 * parent's map, so keys from separate loads do not see each other's changes. Changes stay in
 * memory until RegFlushKey, which writes the entire map whichever key it is given.
 */
#include "platform/registry.h"

#include <array>
#include <charconv>
#include <sstream>
#include <vector>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/host/host.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t MAX_FILE_BYTES = 4 << 20;
constexpr std::string_view BLANKS = " \t\r";
constexpr char QUOTE = '"';

struct Escape {
    std::string_view plain;
    std::string_view written;
};

// A value must stay on one line, so line breaks are escaped, and so is the sign that starts an
// escape. A quote needs none, for ParseValue strips only the outermost pair.
constexpr std::array ESCAPES{Escape{"%", "%25"}, Escape{"\n", "%0A"}};

// Replaces one side of every escape by the other, in a single pass.
std::string Translate(std::string_view text, std::string_view Escape::*from, std::string_view Escape::*to) {
    std::string result;
    while (!text.empty()) {
        // A character that starts no escape stands for itself. Because output is never scanned
        // again, "%250A" reads back as "%0A" and not as a line break.
        Escape step{text.substr(0, 1), text.substr(0, 1)};
        for (const Escape& escape : ESCAPES) {
            if (text.starts_with(escape.*from)) step = escape;
        }
        result += step.*to;
        text.remove_prefix((step.*from).size());
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::optional<RegistryValue> ParseValue(std::string_view text) {
    // A lone quote is both front and back, and the size test keeps it from passing as a string.
    if (text.size() > 1 && text.front() == QUOTE && text.back() == QUOTE) {
        return Translate(text.substr(1, text.size() - 2), &Escape::written, &Escape::plain);
    }
    int32_t number = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be a number within 32 bits, so "12x" and an empty value are refused.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return number;
}

void ParseLine(std::string_view line, RegistryValues& values) {
    // The first equals sign divides the line, so a string value may contain more of them but a
    // name cannot.
    const size_t equals = line.find('=');
    if (equals == line.npos || line.find('\0') != line.npos) return;
    if (auto value = ParseValue(Trim(line.substr(equals + 1)))) {
        // Of two lines with the same name the later wins. A skipped line is not in the map, so the
        // next flush leaves it out of the file.
        values[std::string(Trim(line.substr(0, equals)))] = std::move(*value);
    }
}

std::shared_ptr<RegistryValues> Load() {
    auto values = std::make_shared<RegistryValues>();
    if (const auto bytes = File_Read(Registry_FilePath(), MAX_FILE_BYTES)) {
        std::istringstream text(std::string(bytes->begin(), bytes->end()));
        for (std::string line; std::getline(text, line);) ParseLine(line, *values);
    }
    return values;
}

std::string WriteValue(const RegistryValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return QUOTE + Translate(std::get<std::string>(value), &Escape::plain, &Escape::written) + QUOTE;
}

bool WriteToDisk(const fs::path& path, std::span<const uint8_t> bytes) {
    auto file = HostFile::Open(path, HostFile::Mode::OpenOrCreate);
    // Each step runs only if the one before succeeded, and the caller renames the file only after
    // all of them.
    return file && file->Truncate(0) && file->Write(0, bytes) && file->Sync() && file->Close();
}

std::string FullName(const HKEY& key, std::string_view name) {
    return key.prefix + std::string(name);
}

template <typename Type>
bool Query(const HKEY& key, std::string_view name, Type& value) {
    const auto found = key.values->find(FullName(key, name));
    // A value of the other type counts as missing, and the caller's variable then keeps what it
    // held.
    if (found == key.values->end() || !std::holds_alternative<Type>(found->second)) return false;
    value = std::get<Type>(found->second);
    return true;
}

}  // namespace

std::optional<HKEY> RegOpenKey(const HKEY& parent, std::string_view name) {
    HKEY key = RegCreateKey(parent, name);
    // Names with this prefix sort together from here on, so one look settles it. A key exists only
    // through its values: one just created cannot be opened until something is set in it.
    const auto first = key.values->lower_bound(key.prefix);
    if (first == key.values->end() || !first->first.starts_with(key.prefix)) return std::nullopt;
    return key;
}

HKEY RegCreateKey(const HKEY& parent, std::string_view name) {
    // The closing backslash keeps "Game" from also covering the values of "Game2".
    return {parent.values ? parent.values : Load(), FullName(parent, name) + '\\'};
}

void RegDeleteKey(const HKEY& parent, std::string_view name) {
    const HKEY key = RegCreateKey(parent, name);
    // Values of the keys below go too, since their names start with the same prefix.
    std::erase_if(*key.values, [&](const auto& value) { return value.first.starts_with(key.prefix); });
}

bool RegQueryValue(const HKEY& key, std::string_view name, int32_t& value) {
    return Query(key, name, value);
}

bool RegQueryValue(const HKEY& key, std::string_view name, std::string& value) {
    return Query(key, name, value);
}

void RegSetValue(const HKEY& key, std::string_view name, RegistryValue value) {
    (*key.values)[FullName(key, name)] = std::move(value);
}

bool RegFlushKey(const HKEY& key) {
    std::vector<uint8_t> bytes;
    for (const auto& [name, value] : *key.values) {
        Bytes_AppendText(bytes, name + " = " + WriteValue(value) + '\n');
    }

    std::error_code error;
    fs::create_directories(Host_SettingsDirectory(), error);
    // Where the file is a link, what it points to is replaced.
    const fs::path path = fs::weakly_canonical(Registry_FilePath(), error);
    if (error) return false;

    // The draft lies beside the file it replaces, so the rename stays within one directory, and a
    // failure before it leaves the old settings in place.
    const fs::path draft = path.native() + ".new";
    if (WriteToDisk(draft, bytes) && Host_Allows(HostCall::FileReplace)) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

std::string Registry_FilePath() {
    return Host_SettingsDirectory() / "settings.txt";
}
