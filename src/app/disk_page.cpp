/*
 * Leads from a directory to an image and from there into drive A. A selection in the tree sets
 * g_Directory and refills the list, and a selection in the list sets g_DiskSelected and shows the
 * details. Insert loads that image and, when this succeeds, takes its path over into g_DriveA. The
 * first two steps are driven by notifications from the controls, and the last by a button.
 */
#include "app/disk_page.h"

#include "app/config.h"
#include "app/directory_tree.h"
#include "app/disk_details.h"
#include "app/page.h"
#include "floppy/disk_image.h"
#include "platform/files.h"
#include "platform/gui/controls/list_view.h"
#include "platform/paths.h"
#include "resources/artwork.h"
#include "resources/disk_dialog.h"

namespace {

constexpr ListColumn g_DiskListColumns[] = {{"Filename", 240}, {"Format", 100}};

// The image that the information fields show, which is the one that Insert takes. Empty for none.
std::string g_DiskSelected;

// Valid while the page is open.
TreeView* g_DiskTree = nullptr;
ListView* g_DiskList = nullptr;

void ShowDriveA(HWND page) {
    // The drive is asked and not g_DriveA, since that may name an image that did not load.
    const bool full = Disk_IsInserted();
    GetDlgItem(page, IDC_DRIVE_A_FULL)->SetVisible(full);
    GetDlgItem(page, IDC_DRIVE_A_EMPTY)->SetVisible(!full);
    EnableWindow(GetDlgItem(page, IDC_DRIVE_A_PROTECT), full);
    SetDlgItemText(page, IDC_DRIVE_A_NAME, full ? Path_FileName(g_DriveA) : "");
}

// Writes the empty fields too, so that no text of the image shown before is left standing.
void ShowDetails(HWND page, const DiskDetails& details) {
    SetDlgItemText(page, IDC_IMAGE_SIZE, details.size);
    SetDlgItemText(page, IDC_IMAGE_FORMAT, details.format);
    SetDlgItemText(page, IDC_IMAGE_TRACKS, details.tracks);
    SetDlgItemText(page, IDC_IMAGE_SECTORS, details.sectors);
    SetDlgItemText(page, IDC_IMAGE_SIDES, details.sides);
    SetDlgItemText(page, IDC_IMAGE_CAPACITY, details.capacity);
    SetDlgItemText(page, IDC_IMAGE_COMPRESSION, details.compression);
    SetDlgItemText(page, IDC_IMAGE_BOOT_SECTOR, details.bootSector);
}

void RefusePath(HWND page) {
    // With an empty selection Insert does nothing, so a refused path cannot reach the drive.
    g_DiskSelected.clear();
    ShowDetails(page, {.format = "Path too long!"});
}

void SelectImage(HWND page, const std::string& name, DiskFormat format) {
    SetDlgItemText(page, IDC_IMAGE_NAME, name);
    g_DiskSelected = g_Directory + name;
    // g_Directory ends with a backslash, so the name is simply appended. A directory of 500 bytes
    // takes a name of 11, which makes 511, while a name of 12 is refused.
    if (g_DiskSelected.size() > CONFIG_MAX_PATH_LENGTH) {
        RefusePath(page);
    } else if (const std::optional<DiskDetails> details = DiskDetails_Read(g_DiskSelected, format)) {
        ShowWindow(GetDlgItem(page, IDC_IMAGE_NONE), SW_HIDE);
        ShowWindow(GetDlgItem(page, IDC_IMAGE_READABLE), SW_SHOWNORMAL);
        ShowDetails(page, *details);
    } else {
        // The selection is kept here, so Insert can still try the file and then reports its own
        // result.
        ShowDetails(page, {.format = File_DescribeResult(LoadResult::Unreadable)});
    }
}

void ListImages(const char* pattern, DiskFormat format) {
    for (const FoundFile& entry : FindFiles(g_Directory + pattern)) {
        // The format travels as the item's data and comes back with the list's notifications,
        // which use it to name the format and to read the details.
        if (!entry.isDirectory) g_DiskList->InsertItem(entry.name, static_cast<int>(format));
    }
}

void SelectDirectory(HWND page, const std::string& path) {
    // The list is emptied even if the new path is refused, because its names would no longer
    // belong to the directory chosen in the tree. g_Directory then keeps the last path that was
    // short enough, which is also the one that gets saved.
    g_DiskList->DeleteAllItems();
    if (path.size() > CONFIG_MAX_PATH_LENGTH) {
        SetDlgItemText(page, IDC_IMAGE_NAME, "");
        RefusePath(page);
        return;
    }
    // The image chosen before stays selected, so it can still be inserted after a change of
    // directory.
    g_Directory = path;
    ListImages("*.msa", DiskFormat::Msa);
    ListImages("*.st", DiskFormat::St);
}

// The machine is not reset: the program in it reads the new disk from its next floppy command on.
void Insert(HWND page) {
    if (g_DiskSelected.empty()) return;
    // A failure is reported in the format field and leaves g_DriveA alone.
    if (const LoadResult result = Disk_LoadImage(g_DiskSelected); result != LoadResult::Loaded) {
        SetDlgItemText(page, IDC_IMAGE_FORMAT, File_DescribeResult(result));
        return;
    }
    g_DriveA = g_DiskSelected;
    ShowDriveA(page);
}

void Eject(HWND page) {
    Disk_Eject();
    // Config_Save stores this path, so clearing it also takes the image out of the saved settings.
    g_DriveA.clear();
    CheckDlgButton(page, IDC_DRIVE_A_PROTECT, false);
    ShowDriveA(page);
}

void Open(HWND page) {
    g_DiskSelected.clear();
    g_DiskTree = &GetDlgItem<TreeView>(page, IDC_DISK_TREE);
    g_DiskList = &GetDlgItem<ListView>(page, IDC_DISK_LIST);
    g_DiskList->InsertColumns(g_DiskListColumns);
    g_DiskTree->SetImageList({Artwork_FolderIcon(), Artwork_OpenFolderIcon(), Artwork_FloppyIcon()});
    DirTree_AddDrives(*g_DiskTree);
    // The walk expands and selects items, and the handlers of those notifications use both control
    // pointers. The pointers, the columns and the drives must therefore be in place before it.
    DirTree_WalkTo(*g_DiskTree, g_Directory);
    ShowDriveA(page);
}

void OnNotify(HWND page, Notification& event) {
    switch (event.code) {
        case TVN_ITEMEXPANDING: DirTree_AddSubdirectories(*g_DiskTree, *event.treeItem); break;
        case TVN_SELCHANGED: SelectDirectory(page, DirTree_GetPath(*event.treeItem)); break;
        // The data is used as an index, so the names must stand in the order of DiskFormat.
        case LVN_GETDISPINFO: event.text = g_DiskFormatNames[event.itemData]; break;
        case LVN_ITEMCHANGED:
            SelectImage(page, g_DiskList->GetItemText(event.item), static_cast<DiskFormat>(event.itemData));
            break;
        default: break;
    }
}

}  // namespace

void DiskPage_Proc(HWND page, const MSG& message) {
    switch (message.message) {
        case WM_INITDIALOG: Open(page); break;
        case WM_NOTIFY: OnNotify(page, *message.notification); break;
        case WM_COMMAND:
            if (message.controlId == IDC_DRIVE_A_INSERT) Insert(page);
            if (message.controlId == IDC_DRIVE_A_EJECT) Eject(page);
            break;
    }
    Page_DefaultProc(page, message);
}
