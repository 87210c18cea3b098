/*
 * Turns the class library's strings, colours, fonts and alignments into Qt's values, and Qt's
 * strings back; a std::string holds UTF-8 on both ways.
 */
#pragma once
// Platform-internal conversions between the class library's values and Qt's.
#include "platform/ui/Controls.h"
#include "platform/ui/FormFonts.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

namespace ui {

inline QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

inline std::string S(const QString& s)
{
    return s.toStdString();
}

inline QColor ToQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

inline QFont ToQFont(const TFont& f)
{
    QFont q = FormFont(f.Name());
    // Qt needs a positive pixel size, so the sign is dropped: -16 and 16 both give 16, and 0 falls
    // back to 11.
    q.setPixelSize(f.Height() < 0 ? -f.Height() : (f.Height() > 0 ? f.Height() : 11));
    q.setBold(f.Style() & fsBold);
    q.setItalic(f.Style() & fsItalic);
    q.setUnderline(f.Style() & fsUnderline);
    q.setStrikeOut(f.Style() & fsStrikeOut);
    return q;
}

inline Qt::Alignment ToQtAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    // Left is also the answer for any other value.
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace ui
