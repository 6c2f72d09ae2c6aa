/*
 * Shows the emulator's settings and the ROM list, and puts a choice into effect as soon as it is
 * made, without a confirming step. The buttons of a group have consecutive ids, so a setting
 * becomes a button by adding it to the group's first id, and a button becomes a setting by
 * subtracting that id. Rows of the ROM list carry the ROM's id as their data, through which the
 * other columns get their texts on demand and the buttons find the ROM.
 */
#include "app/options_page.h"

#include <algorithm>

#include "app/page.h"
#include "app/rom_details.h"
#include "audio/drive_noise.h"
#include "audio/mixer.h"
#include "machine/memory_map.h"
#include "machine/reset.h"
#include "machine/rom_list.h"
#include "machine/rom_loader.h"
#include "platform/format.h"
#include "platform/gui/controls/list_view.h"
#include "platform/gui/message_box.h"
#include "platform/gui/open_file_dialog.h"
#include "resources/options_dialog.h"
#include "video/display.h"

namespace {

// In the order of RomColumn.
constexpr ListColumn g_RomListColumns[] = {{"Filename", 120}, {"Type", 80},     {"Base", 60},  {"Ver", 40},
                                           {"Date", 70},      {"Country", 160}, {"Active", 60}};

// These describe the emulator; choosing another button of their groups changes nothing.
constexpr int FIXED_CHOICES[] = {IDC_MACHINE_STFM, IDC_DOUBLE_SIDED, IDC_SOUND_16_BIT, IDC_SOUND_44_KHZ,
                                 IDC_SOUND_MONO};

constexpr int64_t MAX_FRAME_SKIP = 9;

// Valid while the page is open.
ListView* g_RomListView = nullptr;

void ListRom(int32_t id) {
    g_RomListView->InsertItem(RomDetails_GetText(id, RomColumn::Filename), id);
}

void AddRoms(HWND page) {
    for (const std::string& path : GetOpenFileName(page)) {
        // A file that the list does not take gets no row, and the rest of the chosen files are
        // still added.
        if (const int32_t id = RomList_Add(path); id != ROM_NONE) ListRom(id);
    }
}

void DeleteRom() {
    const std::optional<int> item = g_RomListView->GetSelectionMark();
    if (!item) return;
    // The id has to be read while the row still exists, so the row goes last.
    RomList_Remove(g_RomListView->GetItemData(*item));
    g_RomListView->DeleteItem(*item);
}

// Tells the user about a failure itself, so the caller has only to stop.
bool LoadTos(HWND page, int32_t id) {
    const LoadResult result = Rom_LoadTos(RomList_GetPath(id));
    if (result == LoadResult::Loaded) return true;

    const std::string name = RomDetails_GetText(id, RomColumn::Filename);
    MessageBox(page, Format("Unable to load %s!\n%s", name.c_str(), File_DescribeResult(result)),
               "Can't load...", MB_ICONWARNING);
    return false;
}

// A cartridge is only marked here: it is plugged in at the next start of the program.
void SetRomActive(HWND page) {
    const std::optional<int> item = g_RomListView->GetSelectionMark();
    if (!item) return;

    const int32_t id = g_RomListView->GetItemData(*item);
    // Loading comes first because it can fail, and then neither the machine nor the active mark
    // has changed. The reset follows so that the machine starts with the new TOS.
    if (RomList_GetKind(id) == ROM_KIND_TOS && !LoadTos(page, id)) return;
    // The same kind of reset that Shift with the reset key asks for.
    Machine_Reset(true);
    RomList_ToggleActive(id);
    // The Active column is not stored in the rows but asked for while drawing, so a redraw is
    // enough to update it.
    g_RomListView->RedrawItems();
}

void ShowFrameSkip(HWND page) {
    // The number matters in this one mode. In the others the field is blank and disabled, but
    // g_FrameSkip keeps its value for a later change back.
    const bool used = g_SyncMode == SYNC_PC_VERTICAL_BLANK;
    EnableWindow(GetDlgItem(page, IDC_FRAME_SKIP), used);
    EnableWindow(GetDlgItem(page, IDC_FRAME_SKIP_ARROWS), used);
    SetDlgItemText(page, IDC_FRAME_SKIP, used ? std::to_string(static_cast<uint32_t>(g_FrameSkip)) : "");
}

void ChangeFrameSkip(HWND page, int64_t by) {
    // The sum is made in 64 bits, so that it cannot overflow before it is clamped. At 9 another
    // step up stays at 9, and at 0 a step down stays at 0.
    g_FrameSkip = static_cast<int32_t>(std::clamp<int64_t>(g_FrameSkip + by, 0, MAX_FRAME_SKIP));
    ShowFrameSkip(page);
}

void Open(HWND page) {
    g_RomListView = &GetDlgItem<ListView>(page, IDC_ROM_LIST);
    g_RomListView->InsertColumns(g_RomListColumns);
    // The list takes new ROMs at its head, so going backwards adds the oldest first. The rows are
    // thus inserted in the same order as if the ROMs had been added with the page open.
    for (int32_t index = RomList_Count() - 1; index >= 0; index--) ListRom(RomList_IdAt(index));

    // An index of 2 ticks IDC_RAM_2MB.
    CheckDlgButton(page, IDC_RAM_512K + g_RAMSizeIndex, true);
    CheckDlgButton(page, g_FastDisk != 0 ? IDC_SPEED_ULTRA_FAST : IDC_SPEED_REAL_TIME, true);
    // A negative mode can come from the registry, as the remainder taken on loading keeps the
    // sign. It would lead to an id in front of the group, so no button is ticked then.
    if (g_SyncMode >= 0) CheckDlgButton(page, IDC_SYNC_NONE + g_SyncMode, true);
    ShowFrameSkip(page);
    CheckDlgButton(page, IDC_SOUND_YM, g_YMSound != 0);
    CheckDlgButton(page, IDC_SOUND_DISK, g_DiskSound != 0);
    CheckDlgButton(page, IDC_SOUND_DAC, g_bDACSound != 0);
    for (const int id : FIXED_CHOICES) CheckDlgButton(page, id, true);
}

void OnCommand(HWND page, int id) {
    switch (id) {
        // The check boxes are asked for their state after the click, while the buttons of a group
        // are told apart by id.
        case IDC_SOUND_YM: g_YMSound = IsDlgButtonChecked(page, id); break;
        case IDC_SOUND_DISK: g_DiskSound = IsDlgButtonChecked(page, id); break;
        case IDC_SOUND_DAC: g_bDACSound = IsDlgButtonChecked(page, id); break;
        case IDC_RAM_512K:
        case IDC_RAM_1MB:
        case IDC_RAM_2MB:
        case IDC_RAM_4MB:
            g_RAMSizeIndex = id - IDC_RAM_512K;
            // The variable is what gets saved and shown; the memory has to be told of the new size
            // separately.
            Mem_SetRamSize(g_RAMSizeIndex);
            break;
        case IDC_SPEED_REAL_TIME:
        case IDC_SPEED_ULTRA_FAST: g_FastDisk = id - IDC_SPEED_REAL_TIME; break;
        case IDC_SYNC_NONE:
        case IDC_SYNC_ST_SCREEN:
        case IDC_SYNC_VERTICAL_BLANK:
            g_SyncMode = id - IDC_SYNC_NONE;
            // The mode decides whether the frame skip can be edited, so its field must follow.
            ShowFrameSkip(page);
            break;
        case IDC_ROM_ADD: AddRoms(page); break;
        case IDC_ROM_DELETE: DeleteRom(); break;
        case IDC_ROM_SET_ACTIVE: SetRomActive(page); break;
    }
}

void OnNotify(HWND page, Notification& event) {
    if (event.code == LVN_GETDISPINFO) {
        event.text = RomDetails_GetText(event.itemData, static_cast<RomColumn>(event.column));
    }
    // The sign is turned round: a delta of -1 from the arrows raises the frame skip by 1.
    if (event.code == UDN_DELTAPOS) ChangeFrameSkip(page, -event.delta);
}

}  // namespace

void OptionsPage_Proc(HWND page, const MSG& message) {
    switch (message.message) {
        case WM_INITDIALOG: Open(page); break;
        case WM_COMMAND: OnCommand(page, message.controlId); break;
        case WM_NOTIFY: OnNotify(page, *message.notification); break;
    }
    Page_DefaultProc(page, message);
}
