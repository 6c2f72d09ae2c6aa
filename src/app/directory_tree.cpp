/*
 * Fills a tree view with the host's drives and directories, one level at a time, and finds the way
 * to a path in it. No item stores its path, which is put together from the texts up to the root.
 * The walk to a path expands an item before it searches the children, because the expansion is
 * what lists them.
 */
#include "app/directory_tree.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/paths.h"

namespace {

constexpr char SEPARATOR = '\\';

// The host tells Games from GAMES, so an exact match comes first.
TreeItem* FindItem(std::list<TreeItem>& items, std::string_view name) {
    TreeItem* found = nullptr;
    for (TreeItem& item : items) {
        if (item.text == name) return &item;
        if (!found && Path_Equals(item.text, name)) found = &item;
    }
    return found;
}

std::string_view TakeComponent(std::string_view& path) {
    // "C:\ST\" gives "C:" and leaves "ST\", and the next call gives "ST" and leaves nothing. The
    // minimum below covers a last component without a backslash.
    const std::string_view component = path.substr(0, path.find(SEPARATOR));
    path.remove_prefix(std::min(component.size() + 1, path.size()));
    return component;
}

}  // namespace

void DirTree_AddDrives(TreeView& tree) {
    const uint32_t drives = GetLogicalDrives();
    for (char letter = 'C'; letter <= 'Z'; letter++) {
        // Bit 0 stands for A, so C is bit 2.
        if (drives >> (letter - 'A') & 1) tree.InsertItem(nullptr, Format("%c:", letter));
    }
}

void DirTree_AddSubdirectories(TreeView& tree, TreeItem& item) {
    if (item.expandedOnce) return;
    // Set before the search, so that a directory without subdirectories is not searched again
    // either.
    item.expandedOnce = true;

    for (const FoundFile& entry : FindFiles(DirTree_GetPath(item) + "*.*")) {
        // The test for the dot also keeps out "." and "..", which would make the tree endless.
        if (entry.isDirectory && !entry.name.starts_with('.')) tree.InsertItem(&item, entry.name);
    }
    item.hasChildren = !item.children.empty();
}

std::string DirTree_GetPath(const TreeItem& item) {
    return (item.parent ? DirTree_GetPath(*item.parent) : "") + item.text + SEPARATOR;
}

void DirTree_WalkTo(TreeView& tree, std::string_view path) {
    TreeItem* deepest = FindItem(tree.Roots(), TakeComponent(path));
    if (!deepest) return;

    while (!path.empty() && tree.Expand(*deepest)) {
        TreeItem* child = FindItem(deepest->children, TakeComponent(path));
        if (!child) break;
        deepest = child;
    }
    tree.SelectItem(*deepest);
}
