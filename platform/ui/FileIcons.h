#pragma once
// The icons the desktop shows for files: an existing file's or folder's own icon, else the icon
// of the file type its name stands for. Tests put a provider of their own in place.
#include <functional>
#include <string>

namespace ui {

class TBitmap;

// Fills icon with the icon of name at size x size pixels, transparent where the icon is; false
// when the desktop has none.
using TFileIconProvider = std::function<bool(const std::string& name, int size, TBitmap& icon)>;

bool FileIcon(const std::string& name, int size, TBitmap& icon);
// An empty provider puts the desktop's back.
void SetFileIconProvider(TFileIconProvider provider);

} // namespace ui
