// The host's drives and directories in a tree view. A directory is listed when its item first opens.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/controls/tree_view.h"

void DirTree_AddDrives(TreeView& tree);

// The answer to TVN_ITEMEXPANDING.
void DirTree_AddSubdirectories(TreeView& tree, TreeItem& item);

// Drive first, with a closing backslash.
std::string DirTree_GetPath(const TreeItem& item);

// Opens the way to the directory and selects it, or the deepest one on that way which the tree holds.
void DirTree_WalkTo(TreeView& tree, std::string_view path);
