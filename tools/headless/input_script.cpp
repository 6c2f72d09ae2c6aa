/*
 * Turns the text of an input script into host events and posts them when their frame comes. The
 * constructor splits each line into lower-case words, parses the frame and the event, and files
 * the event under its frame number. The parsers report a bad word by throwing through Reject, and
 * the constructor adds the line number. Play then looks up one frame, so the caller has to go
 * through the frames itself, and an event for a frame that is not played is not posted.
 */
#include "headless/input_script.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless/number.h"
#include "platform/format.h"
#include "platform/host/memory_host.h"

// The extern declaration in the header gives this constant external linkage; by itself it would be
// local to its file. The names listed here have to match KeyNames.
const char* const INPUT_SCRIPT_HELP =
    R"(An input script has one event on each line. It happens just before frame FRAME, counted from 0.
Letter case does not matter, and # starts a comment.

  FRAME key NAME down|up
  FRAME button left|right down|up
  FRAME move DX DY                  the mouse, to the right and downwards

NAME is a key of the host: a-z, 0-9, f1-f10, space, return, escape, backspace, tab, capslock,
lshift, rshift, lctrl, rctrl, lalt, ralt, insert, pad0-pad9, pad+, pad-, pad*, pad/, pad. ;
home, end, delete and pagedown are the ST's cursor up, down, left and right, pageup is Clr/Home;
up, down, left, right and lctrl are the joystick. A double click on what lies 20 left and 10 up:

  300 move -20 -10
  310 button left down
  312 button left up
  314 button left down
  316 button left up
)";

namespace {

using Words = std::vector<std::string>;
using Names = std::map<std::string, uint8_t>;

// A frame and three words, which holds for key, button and move alike.
constexpr size_t WORDS_PER_LINE = 4;
constexpr int LONGEST_MOVE = 10000;

Names KeyNames() {
    Names names = {
        {"space", VK_SPACE},   {"return", VK_RETURN}, {"escape", VK_ESCAPE},    {"backspace", VK_BACK},
        {"tab", VK_TAB},       {"insert", VK_INSERT}, {"capslock", VK_CAPITAL}, {"delete", VK_DELETE},
        {"home", VK_HOME},     {"end", VK_END},       {"pageup", VK_PRIOR},     {"pagedown", VK_NEXT},
        {"up", VK_UP},         {"down", VK_DOWN},     {"left", VK_LEFT},        {"right", VK_RIGHT},
        {"lshift", VK_LSHIFT}, {"rshift", VK_RSHIFT}, {"lctrl", VK_LCONTROL},   {"rctrl", VK_RCONTROL},
        {"lalt", VK_LMENU},    {"ralt", VK_RMENU},    {"pad+", VK_ADD},         {"pad-", VK_SUBTRACT},
        {"pad*", VK_MULTIPLY}, {"pad/", VK_DIVIDE},   {"pad.", VK_DECIMAL},
    };
    // The key codes of letters and digits are their ASCII codes, upper case for letters: "a" maps
    // to 0x41. The names are in lower case because SplitLine lowers the whole script.
    for (int key = 'A'; key <= 'Z'; ++key) names[Format("%c", std::tolower(key))] = key;
    for (int key = '0'; key <= '9'; ++key) names[Format("%c", key)] = key;
    for (int key = VK_NUMPAD0; key <= VK_NUMPAD9; ++key) names[Format("pad%d", key - VK_NUMPAD0)] = key;
    for (int key = VK_F1; key <= VK_F10; ++key) names[Format("f%d", key - VK_F1 + 1)] = key;
    return names;
}

// Being noreturn, it lets callers go on as if the word were good, as ParseNumber does when it
// dereferences its result. The text in expected completes the sentence "... is not ...".
[[noreturn]] void Reject(const std::string& word, const char* expected) {
    throw std::runtime_error(Format("\"%s\" is not %s", word.c_str(), expected));
}

uint8_t ParseName(const std::string& word, const Names& names, const char* expected) {
    if (!names.contains(word)) Reject(word, expected);
    return names.at(word);
}

int ParseNumber(const std::string& word, int lowest, int highest) {
    const std::optional<int> number = Number_Parse(word, lowest, highest);
    if (!number) Reject(word, Format("a number from %d to %d", lowest, highest).c_str());
    return *number;
}

bool ParseIsDown(const std::string& word) {
    // Any other word is refused, so a misspelt "down" does not pass for "up".
    if (word != "down" && word != "up") Reject(word, "down or up");
    return word == "down";
}

HostEvent ParseEvent(const std::string& kind, const std::string& first, const std::string& second) {
    // Built on the first call and kept for the lines that follow. Buttons have a table of their
    // own, since "left" is also the name of a cursor key.
    static const Names keys = KeyNames();
    static const Names buttons = {{"left", VK_LBUTTON}, {"right", VK_RBUTTON}};

    if (kind == "key") {
        // The initialisers run in order, so if both words are wrong, the complaint is about the
        // last one, not the name.
        return {.type = ParseIsDown(second) ? HostEventType::KeyDown : HostEventType::KeyUp,
                .key = ParseName(first, keys, "the name of a key")};
    }
    if (kind == "button") {
        return {.type = ParseIsDown(second) ? HostEventType::ButtonDown : HostEventType::ButtonUp,
                .key = ParseName(first, buttons, "left or right")};
    }
    // Past this check the kind can only be "move", and the two words are DX and DY.
    if (kind != "move") Reject(kind, "key, button or move");
    return {.type = HostEventType::MouseMove,
            .motion = {ParseNumber(first, -LONGEST_MOVE, LONGEST_MOVE),
                       ParseNumber(second, -LONGEST_MOVE, LONGEST_MOVE)}};
}

Words SplitLine(std::string line) {
    // The character goes in as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 can have as plain char.
    std::ranges::transform(line, line.begin(),
                           [](unsigned char character) { return std::tolower(character); });
    // Without a # the find gives npos and the whole line is kept. "300 MOVE -20 -10 # up" becomes
    // "300", "move", "-20" and "-10"; a line with only a comment gives no words.
    std::istringstream words(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

InputScript::InputScript(std::istream& text) {
    std::string line;
    // Counts blank and comment lines as well, so the number in a message is the one an editor
    // shows.
    for (int number = 1; std::getline(text, line); ++number) {
        const Words words = SplitLine(line);
        if (words.empty()) continue;
        try {
            if (words.size() != WORDS_PER_LINE) Reject(line, "a frame and three words");
            // A multimap puts a new entry after those with an equal key, which keeps events of one
            // frame in the order of their lines. The lines themselves need not be sorted by frame.
            events_.emplace(ParseNumber(words[0], 0, INT_MAX), ParseEvent(words[1], words[2], words[3]));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(Format("input line %d: %s", number, error.what()));
        }
    }
}

void InputScript::Play(int frame) const {
    // For a frame without events the range is empty and nothing is posted.
    const auto [first, last] = events_.equal_range(frame);
    std::for_each(first, last, [](const auto& timed) { MemoryHost_Post(timed.second); });
}
