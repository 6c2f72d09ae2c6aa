/*
 * Plays the keyboard processor on both sides of its line. Ikbd_ScanInput turns host keys and mouse
 * movement into reports and puts them in a queue, which the caller empties with Ikbd_ByteReady and
 * Ikbd_PopByte. Ikbd_WriteByte takes the other direction: it gathers a command and its parameters
 * byte by byte, then runs the command's entry in a table. Commands act on g_IkbdModes, which
 * decides what later scans report, and some answer through the same queue.
 */
#include "machine/ikbd.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "machine/input.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"

namespace {

// What the keyboard processor sends besides key codes.
constexpr uint8_t KEY_RELEASED = 0x80;
constexpr uint8_t REPORT_RESET_DONE = 0xF0;
constexpr uint8_t REPORT_MOUSE = 0xF8;
constexpr uint8_t REPORT_TIME = 0xFC;
constexpr uint8_t REPORT_JOYSTICKS = 0xFD;
constexpr uint8_t REPORT_JOYSTICK_1 = 0xFF;
constexpr uint8_t MOUSE_RIGHT_BUTTON = 0x01;
constexpr uint8_t MOUSE_LEFT_BUTTON = 0x02;
constexpr uint8_t JOYSTICK_AT_REST = 0;

constexpr uint8_t RESET_PARAMETER = 0x01;
constexpr int MOST_PARAMETERS = 6;

struct JoystickKey {
    uint8_t key;
    uint8_t bit;
};

// Keys held together add their bits: up and left give 0x05.
constexpr std::array<JoystickKey, 5> JOYSTICK_KEYS = {
    {{VK_UP, 0x01}, {VK_DOWN, 0x02}, {VK_LEFT, 0x04}, {VK_RIGHT, 0x08}, {VK_LCONTROL, 0x80}}};

struct IkbdQueue {
    // The largest number that the eight-bit count can hold, so one of the 256 places is always
    // free.
    static constexpr size_t CAPACITY = UINT8_MAX;

    std::array<uint8_t, CAPACITY + 1> bytes{};  // the eight-bit indices wrap by themselves
    uint8_t read = 0;
    uint8_t write = 0;
    uint8_t count = 0;
};

struct Axes {
    uint16_t x;
    uint16_t y;
};

enum class JoystickMode { Events, Interrogation };

// Everything that the reset command restores.
struct IkbdModes {
    bool paused = false;
    bool mouseEnabled = true;
    bool mouseAbsolute = false;  // the mouse is silent then
    bool joystickEnabled = true;
    JoystickMode joystickMode = JoystickMode::Events;

    // These are stored and have no effect.
    uint8_t buttonAction = 0;
    Axes maximum{319, 199};
    Axes keycodeDelta{1, 1};
    Axes threshold{1, 1};
    Axes scale{1, 1};
    Axes position{0, 0};
    bool originAtTop = true;
};

IkbdQueue g_IkbdQueue;
IkbdModes g_IkbdModes;

// These are references into g_IkbdModes, so assigning a whole new IkbdModes changes what they show
// too.
constexpr auto& g_IkbdPaused = g_IkbdModes.paused;
constexpr auto& g_MouseEnabled = g_IkbdModes.mouseEnabled;
constexpr auto& g_MouseAbsolute = g_IkbdModes.mouseAbsolute;
constexpr auto& g_JoystickEnabled = g_IkbdModes.joystickEnabled;
constexpr auto& g_JoystickMode = g_IkbdModes.joystickMode;

// Keeps its value while parameters arrive, since they are stored and run by its table entry.
uint8_t g_IkbdCommand = 0;
int g_IkbdParamsLeft = 0;
std::array<uint8_t, MOST_PARAMETERS> g_IkbdParams{};

// ---- Reports ----

void Ikbd_PushByte(uint8_t byte) {
    if (g_IkbdQueue.count == IkbdQueue::CAPACITY) return;
    // Both indices step before they are used, here and in Ikbd_PopByte, so they must start equal.
    // The first byte goes to place 1, and after 255 comes 0.
    g_IkbdQueue.bytes[++g_IkbdQueue.write] = byte;
    ++g_IkbdQueue.count;
}

// All of it or nothing: after half a packet the ST would take the next one's bytes for key codes.
bool PushPacket(std::initializer_list<uint8_t> packet) {
    // With 253 bytes waiting, a packet of 3 is refused. The sum is a size_t and cannot wrap.
    if (g_IkbdQueue.count + packet.size() > IkbdQueue::CAPACITY) return false;
    for (const uint8_t byte : packet) Ikbd_PushByte(byte);
    return true;
}

uint8_t JoystickState() {
    uint8_t state = JOYSTICK_AT_REST;
    for (const JoystickKey& key : JOYSTICK_KEYS) {
        if (Input_IsKeyDown(key.key)) state |= key.bit;
    }
    return state;
}

void Ikbd_ReportJoystick() {
    // The first of the two states is always at rest, because the host's keys act as joystick 1
    // alone.
    PushPacket({REPORT_JOYSTICKS, JOYSTICK_AT_REST, JoystickState()});
}

// The last two decimal digits.
uint8_t ToBcd(int number) {
    // 1994 gives 9 << 4 | 4, which is 0x94.
    return (number / 10 % 10) << 4 | number % 10;
}

void Ikbd_ReportTime() {
    const SYSTEMTIME time = GetSystemTime();
    PushPacket({REPORT_TIME, ToBcd(time.year), ToBcd(time.month), ToBcd(time.day), ToBcd(time.hour),
                ToBcd(time.minute), ToBcd(time.second)});
}

void ReportKeys() {
    for (uint8_t key = 0; key < g_KeyMap.size(); ++key) {
        // Zero marks a host key that has no ST key code.
        if (g_KeyMap[key] == 0) continue;
        if (Input_WasKeyPressed(key)) Ikbd_PushByte(g_KeyMap[key]);
        if (Input_WasKeyReleased(key)) Ikbd_PushByte(g_KeyMap[key] | KEY_RELEASED);
    }
}

void ReportJoystickEvent() {
    if (!g_JoystickEnabled || g_JoystickMode != JoystickMode::Events) return;
    const bool moved = std::ranges::any_of(JOYSTICK_KEYS, [](const JoystickKey& key) {
        return Input_WasKeyPressed(key.key) || Input_WasKeyReleased(key.key);
    });
    // A change of one key sends the state of all five, so a release shows as a cleared bit.
    if (moved) PushPacket({REPORT_JOYSTICK_1, JoystickState()});
}

// Takes from a movement as much as one packet can carry.
uint8_t TakeStep(int32_t& distance) {
    // A distance of 300 goes out as 127, 127 and 46 over three packets.
    const int32_t step = std::clamp<int32_t>(distance, INT8_MIN, INT8_MAX);
    distance -= step;
    return step;
}

void ReportMouse(MouseReport mouse) {
    if (!g_MouseEnabled || g_MouseAbsolute) return;
    const uint8_t header =
        REPORT_MOUSE | (mouse.leftDown ? MOUSE_LEFT_BUTTON : 0) | (mouse.rightDown ? MOUSE_RIGHT_BUTTON : 0);
    // A changed button needs a packet even when the mouse stands still. One is enough, so the flag
    // is cleared after the first.
    bool buttonsChanged = mouse.leftChanged || mouse.rightChanged;
    while (buttonsChanged || mouse.dx != 0 || mouse.dy != 0) {
        // When the queue has no room, the rest of the movement is dropped and not carried to the
        // next scan.
        if (!PushPacket({header, TakeStep(mouse.dx), TakeStep(mouse.dy)})) return;
        buttonsChanged = false;
    }
}

// ---- Commands. Each runs when its last parameter has come. ----

Axes ByteParameters() {
    return {g_IkbdParams[0], g_IkbdParams[1]};
}

// The index of the first byte is passed in because command 0x0E has one parameter ahead of its
// words.
Axes WordParameters(size_t first) {
    return {Bytes_ReadBig16(g_IkbdParams, first), Bytes_ReadBig16(g_IkbdParams, first + 2)};
}

void SetAbsoluteMode() {
    g_MouseAbsolute = true;
    g_IkbdModes.maximum = WordParameters(0);
}

// The mouse goes on sending relative reports, not cursor keys.
void SetKeycodeMode() {
    g_MouseAbsolute = false;
    g_IkbdModes.keycodeDelta = ByteParameters();
}

void Ikbd_Reset() {
    // The queue is left alone, so bytes already waiting reach the ST before the reset report.
    g_IkbdModes = IkbdModes();
    Ikbd_PushByte(REPORT_RESET_DONE);
}

void ResetOrKeepWaiting() {
    if (g_IkbdParams[0] == RESET_PARAMETER) {
        Ikbd_Reset();
    } else {
        // The command byte is still 0x80, so the next byte lands in parameter 0 again and this
        // runs once more, until RESET_PARAMETER arrives.
        g_IkbdParamsLeft = 1;
    }
}

// What a command switches back on merely by being sent.
enum class Enables { Nothing, Mouse, Joysticks };

struct IkbdCommand {
    int parameters = 0;
    Enables enables = Enables::Nothing;
    void (*run)() = nullptr;
};

// A byte that is not listed is a command without parameters that does nothing.
constexpr auto g_IkbdCommandTable = [] {
    // One entry for each byte value, so a command byte can index the table without a range check.
    std::array<IkbdCommand, UINT8_MAX + 1> table{};
    table[0x07] = {1, Enables::Mouse, [] { g_IkbdModes.buttonAction = g_IkbdParams[0]; }};
    table[0x08] = {0, Enables::Mouse, [] { g_MouseAbsolute = false; }};
    table[0x09] = {4, Enables::Mouse, SetAbsoluteMode};
    table[0x0A] = {2, Enables::Mouse, SetKeycodeMode};
    table[0x0B] = {2, Enables::Mouse, [] { g_IkbdModes.threshold = ByteParameters(); }};
    table[0x0C] = {2, Enables::Mouse, [] { g_IkbdModes.scale = ByteParameters(); }};
    table[0x0D] = {0, Enables::Mouse};  // where is the mouse: not answered
    table[0x0E] = {5, Enables::Mouse, [] { g_IkbdModes.position = WordParameters(1); }};
    table[0x0F] = {0, Enables::Mouse, [] { g_IkbdModes.originAtTop = false; }};
    table[0x10] = {0, Enables::Mouse, [] { g_IkbdModes.originAtTop = true; }};
    table[0x11] = {0, Enables::Mouse};  // resume, which any byte does
    table[0x12] = {0, Enables::Nothing, [] { g_MouseEnabled = false; }};
    table[0x13] = {0, Enables::Nothing, [] { g_IkbdPaused = true; }};
    table[0x14] = {0, Enables::Joysticks, [] { g_JoystickMode = JoystickMode::Events; }};
    table[0x15] = {0, Enables::Joysticks, [] { g_JoystickMode = JoystickMode::Interrogation; }};
    table[0x16] = {0, Enables::Joysticks, Ikbd_ReportJoystick};
    table[0x1A] = {0, Enables::Nothing, [] { g_JoystickEnabled = false; }};
    table[0x1B] = {6, Enables::Nothing};  // set the clock: the time is always the host's
    table[0x1C] = {0, Enables::Nothing, Ikbd_ReportTime};
    table[0x80] = {1, Enables::Nothing, ResetOrKeepWaiting};
    return table;
}();

void Run(const IkbdCommand& command) {
    // Comes before the command's own work, so that work has the last word on the modes.
    if (command.enables == Enables::Mouse) g_MouseEnabled = true;
    if (command.enables == Enables::Joysticks) g_JoystickEnabled = true;
    if (command.run) command.run();
}

}  // namespace

void Ikbd_Init() {
    g_IkbdQueue = IkbdQueue();
    g_IkbdModes = IkbdModes();
    // The next byte is then taken as a command, and it overwrites the old g_IkbdCommand before
    // that is used.
    g_IkbdParamsLeft = 0;
}

void Ikbd_WriteByte(uint8_t byte) {
    // Must come before the command runs, or the pause command 0x13 would cancel itself.
    g_IkbdPaused = false;
    if (g_IkbdParamsLeft > 0) {
        // Counts up while the number left counts down: of 4 parameters the first has 4 - 4 = 0,
        // the last 4 - 1 = 3.
        g_IkbdParams[g_IkbdCommandTable[g_IkbdCommand].parameters - g_IkbdParamsLeft--] = byte;
    } else {
        g_IkbdCommand = byte;
        g_IkbdParamsLeft = g_IkbdCommandTable[byte].parameters;
    }
    if (g_IkbdParamsLeft == 0) Run(g_IkbdCommandTable[g_IkbdCommand]);
}

void Ikbd_ScanInput() {
    // The key queries below compare against this snapshot, so it comes first.
    Input_SnapshotKeyboard();
    if (Input_HasAnyKeyChanged()) {
        ReportKeys();
        ReportJoystickEvent();
    }
    // Outside the test, as the mouse can move while no key changes.
    ReportMouse(Input_ReadMouse());
}

bool Ikbd_ByteReady() {
    // A pause only holds bytes back; reports go on filling the queue meanwhile.
    return !g_IkbdPaused && g_IkbdQueue.count > 0;
}

// Does not look at the pause, so ask Ikbd_ByteReady first. The 0 from an empty queue can't be told
// from a queued 0.
uint8_t Ikbd_PopByte() {
    if (g_IkbdQueue.count == 0) return 0;
    --g_IkbdQueue.count;
    return g_IkbdQueue.bytes[++g_IkbdQueue.read];
}
