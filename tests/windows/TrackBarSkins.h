#pragma once
// Skins made in the tests: PNG files of plain colours at the real sizes, loaded as the program
// loads its own.
#include "controls/skinned/SkPicture.h"
#include "platform/ui/Stream.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace trackbar_skins {

// A w x h PNG of one colour; with corners, its four corner pixels are transparent.
inline ui::TBytes Png(int w, int h, QColor colour, bool corners = false)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    if (corners)
        for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            image.setPixelColor(p, Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return ui::TBytes(bytes.begin(), bytes.end());
}

inline void Load(TSkPicture& picture, const ui::TBytes& bytes)
{
    ui::TMemoryStream stream;
    stream.SetBytes(bytes);
    picture.LoadFromStream(stream);
}

} // namespace trackbar_skins
