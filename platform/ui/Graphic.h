#pragma once
// TGraphic: the base of every picture kind (bitmaps, the skinned controls' pictures). A graphic has
// a size, may be empty, draws itself stretched into a rectangle of a canvas, and loads and saves
// its file form through streams and files; ReadData and WriteData are its form-data form (the
// file form unless a class says otherwise). OnChange follows every change of the picture.
#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"
#include "platform/ui/Stream.h"

#include <string>

namespace ui {

class TGraphic : public TPersistent {
public:
    bool Empty() const { return GetEmpty(); }
    int Width() const { return GetWidth(); }
    int Height() const { return GetHeight(); }
    void SetWidth(int w) { SetGraphicWidth(w); }
    void SetHeight(int h) { SetGraphicHeight(h); }

    virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) = 0;
    // Through a memory stream holding the whole file, within the pictures' file limit.
    virtual void LoadFromFile(const std::string& fileName);
    virtual void SaveToFile(const std::string& fileName);
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) { SaveToStream(stream); }

    TNotifyEvent OnChange;

protected:
    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetGraphicWidth(int w) = 0;
    virtual void SetGraphicHeight(int h) = 0;
    // Raises OnChange.
    void Changed();
};

} // namespace ui
