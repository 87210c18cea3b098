/*
 * Finds the icon for a file name and draws it into a bitmap with a key colour for transparency. A
 * provider that has been set replaces the desktop lookup entirely, its failures included.
 */
#include "platform/ui/FileIcons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>

#include "platform/ui/Bitmap.h"

namespace ui {

namespace {

TFileIconProvider provider;

// Transparent pixels are keyed by a colour icons do not use.
constexpr TColor IconKey = RGB(255, 0, 255);

QIcon DesktopIcon(const std::string& name)
{
    const QString path = QString::fromStdString(name);
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists())
        return QFileIconProvider().icon(info);
    // Matches by the name alone without reading a file, so it works for files that do not exist.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // The type's own icon, else its generic one; if the theme has neither, the icon is null and
    // the caller returns false.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}

bool DesktopFileIcon(const std::string& name, int size, TBitmap& icon)
{
    const QIcon q = DesktopIcon(name);
    if (q.isNull() || size <= 0)
        return false;
    const QImage picture = q.pixmap(size, size).toImage();
    if (picture.isNull())
        return false;
    icon.SetSize(size, size);
    QImage& pixels = icon.Image();
    pixels.fill(QColor(GetRValue(IconKey), GetGValue(IconKey), GetBValue(IconKey)));
    QPainter p(&pixels);
    // Qt may return a pixmap smaller than asked for, so it is stretched to the full size. Where it
    // is transparent, the key colour stays.
    p.drawImage(QRect(0, 0, size, size), picture);
    p.end();
    icon.SetTransparent(true);
    icon.SetTransparentColor(IconKey);
    return true;
}

} // namespace

bool FileIcon(const std::string& name, int size, TBitmap& icon)
{
    return provider ? provider(name, size, icon) : DesktopFileIcon(name, size, icon);
}

void SetFileIconProvider(TFileIconProvider p) { provider = std::move(p); }

} // namespace ui
