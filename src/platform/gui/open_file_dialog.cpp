/*
 * Lets the user pick one or more existing files in a modal dialog. A FileBrowser receives the
 * dialog's messages: Start fills the controls, Enter switches to a directory and refreshes them,
 * and Open either enters a folder or checks the named files and ends the dialog. The name box is
 * the link between list and result, since selecting items writes their names there and Open reads
 * them back. The directory of the last successful choice outlives the dialog and is where the next
 * one begins.
 */
#include "platform/gui/open_file_dialog.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/gui/controls/drop_down_list.h"
#include "platform/gui/controls/list_view.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/text.h"
#include "platform/gui/theme.h"
#include "platform/paths.h"

namespace {

// Numbered from 100 to stay clear of IDOK and IDCANCEL, which share the same command handler.
enum : int { IDC_PLACES = 100, IDC_UP, IDC_FILES, IDC_NAME, IDC_FILTER };

// The filter is disabled and only displays its text; ListFiles uses the fixed pattern *.*.
constexpr auto CONTROLS = std::to_array<ControlTemplate>({
    {ControlKind::Text, IDC_STATIC, {8, 7, 48, 13}, "Look in:", SS_CENTERIMAGE},
    {ControlKind::DropDownList, IDC_PLACES, {58, 7, 238, 130}},
    {ControlKind::PushButton, IDC_UP, {302, 7, 50, 13}, "&Up"},
    {ControlKind::ListView, IDC_FILES, {8, 26, 344, 160}},
    {ControlKind::Text, IDC_STATIC, {8, 193, 48, 13}, "File name:", SS_CENTERIMAGE},
    {ControlKind::Edit, IDC_NAME, {58, 193, 238, 13}},
    {ControlKind::Text, IDC_STATIC, {8, 211, 48, 13}, "Files of type:", SS_CENTERIMAGE},
    {ControlKind::DropDownList, IDC_FILTER, {58, 211, 238, 13}, "All Files (*.*)", WS_DISABLED},
    {ControlKind::PushButton, IDOK, {302, 193, 50, 13}, "&Open", BS_DEFPUSHBUTTON},
    {ControlKind::PushButton, IDCANCEL, {302, 211, 50, 13}, "Cancel"},
});
constexpr DialogTemplate LAYOUT{{0, 0, 360, 231}, CONTROLS, "Open"};
// The names are stored when items are inserted; the sizes are supplied on request through
// LVN_GETDISPINFO.
constexpr auto COLUMNS = std::to_array<ListColumn>({{"Name", 400}, {"Size", 100}});

constexpr int DRIVE_LETTERS = 26;
constexpr uint64_t KILOBYTE = 1024;
constexpr uint32_t OPAQUE_ALPHA = 0xFF000000;

// An entry's kind is its item data and the index of its icon.
enum EntryKind { FOLDER, PLAIN_FILE };

using IconRows = std::array<std::string_view, IMAGE_LIST_ICON_SIZE>;

// clang-format off
constexpr IconRows FOLDER_ICON{
    "                ",
    "                ",
    "  ####          ",
    " #....#         ",
    " #.....#######  ",
    " #............# ",
    " ############## ",
    " #oooooooooooo# ",
    " #oooooooooooo# ",
    " #oooooooooooo# ",
    " #oooooooooooo# ",
    " #oooooooooooo# ",
    " #oooooooooooo# ",
    "  ############  ",
    "                ",
    "                ",
};
constexpr IconRows FILE_ICON{
    "                ",
    "   #######      ",
    "   #.....##     ",
    "   #.....#o#    ",
    "   #.....####   ",
    "   #........#   ",
    "   #.oooooo.#   ",
    "   #........#   ",
    "   #.oooooo.#   ",
    "   #........#   ",
    "   #.oooo...#   ",
    "   #........#   ",
    "   #........#   ",
    "   ##########   ",
    "                ",
    "                ",
};
// clang-format on

std::string g_LastDirectory;

// A space becomes a fully transparent pixel, and a character other than '#' and 'o' the panel
// colour. Pixels are appended row by row, so each row must be exactly IMAGE_LIST_ICON_SIZE
// characters long.
Bitmap MakeIcon(const IconRows& rows) {
    Bitmap icon{IMAGE_LIST_ICON_SIZE, IMAGE_LIST_ICON_SIZE};
    for (const std::string_view row : rows) {
        for (const char dot : row) {
            const COLORREF colour = dot == '#' ? THEME_ACCENT_LIGHT : dot == 'o' ? THEME_ACCENT : THEME_PANEL;
            icon.pixels.push_back(dot == ' ' ? 0 : OPAQUE_ALPHA | colour);
        }
    }
    return icon;
}

// Directories are kept with their closing backslash. A drive's root is its own parent.
std::string ParentOf(const std::string& path) {
    const size_t separator = path.rfind('\\', path.size() - 2);
    return separator == path.npos ? path : path.substr(0, separator + 1);
}

// Either one name, or several, each in double quotes.
std::vector<std::string> SplitNames(const std::string& text) {
    if (!text.starts_with('"')) return text.empty() ? std::vector<std::string>{} : std::vector{text};
    std::vector<std::string> names;
    for (size_t open = 0; open != text.npos;) {
        // A missing closing quote lets the last name run to the end of the text.
        const size_t close = std::min(text.find('"', open + 1), text.size());
        names.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return names;
}

// The counterpart of SplitNames: a single name stays bare, several become "a.txt" "b.txt", and
// none gives an empty text.
std::string JoinNames(const std::vector<std::string>& names) {
    if (names.size() == 1) return names.front();
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "\"" : " \"") + name + '"';
    return text;
}

// The state behind one run of the dialog. From the first Enter on, directory_ ends with a
// backslash, so a name can be appended directly. chosen_ stays empty until Open has accepted every
// path.
class FileBrowser {
public:
    void Receive(HWND dialog, const MSG& message) {
        // Stored before anything else, because the handlers below reach their controls through it.
        dialog_ = dialog;
        if (message.message == WM_INITDIALOG) Start();
        if (message.message == WM_COMMAND) OnCommand(message.controlId);
        if (message.message == WM_NOTIFY) OnNotification(*message.notification);
    }

    const std::vector<std::string>& Chosen() const { return chosen_; }

private:
    ListView& Files() const { return GetDlgItem<ListView>(dialog_, IDC_FILES); }
    DropDownList& Places() const { return GetDlgItem<DropDownList>(dialog_, IDC_PLACES); }

    void Start() {
        Files().InsertColumns(COLUMNS);
        // The order must match EntryKind, whose values serve as indices into this list.
        Files().SetImageList({MakeIcon(FOLDER_ICON), MakeIcon(FILE_ICON)});
        // The remembered directory may have been removed since, so it is checked before use.
        const bool resume = !g_LastDirectory.empty() && File_IsDirectory(g_LastDirectory);
        Enter(resume ? g_LastDirectory : GetCurrentDirectory());
        SetFocus(GetDlgItem(dialog_, IDC_NAME));
    }

    void OnCommand(int id) {
        if (id == IDC_PLACES) Enter(Places().Text());
        // At a drive's root this lists the same directory again.
        if (id == IDC_UP) Enter(ParentOf(directory_));
        if (id == IDOK) Open();
        if (id == IDCANCEL) EndDialog(dialog_, IDCANCEL);
    }

    void OnNotification(Notification& notification) {
        if (notification.code == LVN_ITEMACTIVATE) Open();
        if (notification.code == LVN_ITEMCHANGED) ShowSelection();
        if (notification.code == LVN_GETDISPINFO && notification.itemData == PLAIN_FILE) {
            const auto size = File_Size(directory_ + Files().GetItemText(notification.item));
            // Rounded up, so 1 byte shows as 1 KB and 1025 bytes as 2 KB. The answer travels back
            // in the notification itself; folders and files without a known size leave it
            // untouched.
            if (size) notification.text = std::to_string((*size + KILOBYTE - 1) / KILOBYTE) + " KB";
        }
    }

    void Enter(const std::string& directory) {
        // Set first, since both lists are built from it.
        directory_ = directory.ends_with('\\') ? directory : directory + '\\';
        ListPlaces();
        ListFiles();
        SetDlgItemText(dialog_, IDC_NAME, "");
    }

    // The drives, and under the current one the way down to the directory shown.
    void ListPlaces() {
        std::vector<std::string> places;
        const std::bitset<DRIVE_LETTERS> drives = GetLogicalDrives();
        for (int drive = 0; drive < DRIVE_LETTERS; ++drive) {
            if (drives[drive]) places.push_back(Format("%c:\\", 'A' + drive));
        }
        for (std::string path = directory_; path != ParentOf(path); path = ParentOf(path)) {
            places.push_back(path);
        }
        // A path sorts directly before the longer ones that begin with it, so the directories land
        // beneath their own drive: C:\, C:\Games\, C:\Games\Saves\, D:\.
        std::ranges::sort(places);
        Places().SetStrings(std::move(places));
        Places().SetText(directory_);
    }

    void ListFiles() {
        Files().DeleteAllItems();
        std::vector<FoundFile> entries = FindFiles(directory_ + "*.*");
        std::ranges::stable_sort(entries, Text_Precedes, &FoundFile::name);
        // Two passes over the sorted entries put all folders before the files and keep each group
        // in order.
        for (const EntryKind kind : {FOLDER, PLAIN_FILE}) {
            for (const FoundFile& entry : entries) {
                // The leading dot rules out the entries "." and ".." along with every other name
                // that begins so.
                if (entry.isDirectory != (kind == FOLDER) || entry.name.starts_with('.')) continue;
                Files().InsertItem(entry.name, kind, kind);
            }
        }
    }

    // A folder counts only when it is selected alone.
    std::vector<std::string> SelectedNames() const {
        const std::vector<int> items = Files().GetSelectedItems();
        std::vector<std::string> names;
        for (const int item : items) {
            if (items.size() == 1 || Files().GetItemData(item) == PLAIN_FILE) {
                names.push_back(Files().GetItemText(item));
            }
        }
        return names;
    }

    void ShowSelection() { SetDlgItemText(dialog_, IDC_NAME, JoinNames(SelectedNames())); }

    std::string ResolveTyped(std::string name) const {
        // Turns ~/maps into H:/maps. This has to come before the test for a full path, which then
        // finds the colon at index 1 and does not put the current directory in front.
        if (name == "~" || name.starts_with("~/")) name.replace(0, 1, "H:");
        const bool isFull = name.starts_with('/') || name.starts_with('\\') || name.find(':') == 1;
        const std::filesystem::path host = Path_ToHost(isFull ? name : directory_ + name);
        // Normalising folds "." and ".." by the text alone, without asking the disk. A name that
        // has no host path comes back without the current directory.
        return host.empty() ? name : Path_FromHost(host.lexically_normal());
    }

    // The names of the selection are taken as they are, whatever quotes or colons they hold.
    std::vector<std::string> NamedPaths() const {
        const std::string text = GetDlgItemText(dialog_, IDC_NAME);
        // The text counts as typed once it differs from what ShowSelection would write. A selected
        // file whose name begins with a quote is thus not split by SplitNames.
        const bool typed = text != JoinNames(SelectedNames());
        std::vector<std::string> paths = typed ? SplitNames(text) : SelectedNames();
        for (std::string& path : paths) path = typed ? ResolveTyped(path) : directory_ + path;
        return paths;
    }

    void Open() {
        std::vector<std::string> paths = NamedPaths();
        if (paths.empty()) return;
        // One directory is opened for browsing and never returned as a choice.
        if (paths.size() == 1 && File_IsDirectory(paths.front())) return Enter(paths.front());
        for (const std::string& path : paths) {
            // The test is whether a size can be had, not whether it is above zero, so an empty
            // file is accepted. The first path that fails is reported and the dialog stays open
            // with nothing stored.
            if (File_Size(path)) continue;
            const char* const problem = File_Exists(path) ? "This file cannot be read."
                                                          : "File not found. Check the name and try again.";
            MessageBox(dialog_, path + '\n' + problem, LAYOUT.caption, MB_ICONWARNING);
            return;
        }
        // Has to come before the move, which leaves `paths` without its contents.
        g_LastDirectory = ParentOf(paths.front());
        chosen_ = std::move(paths);
        EndDialog(dialog_, IDOK);
    }

    HWND dialog_ = nullptr;
    std::string directory_;
    std::vector<std::string> chosen_;
};

}  // namespace

// The result is empty when the user cancels. The browser may be captured by reference because
// DialogBox returns only after the dialog has ended.
std::vector<std::string> GetOpenFileName(HWND owner) {
    FileBrowser browser;
    DialogBox(LAYOUT, owner,
              [&browser](HWND dialog, const MSG& message) { browser.Receive(dialog, message); });
    return browser.Chosen();
}
