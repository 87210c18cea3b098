#pragma once
// TCustomImageList: a list of small pictures of one size (Width × Height), drawn by index at a
// point, enabled or greyed. A bitmap added is cut into as many pictures as it holds side by side;
// AddMasked makes one colour of it transparent.
#include "platform/ui/Bitmap.h"
#include "platform/ui/Component.h"
#include "platform/ui/ImageDecoder.h"

#include <vector>

namespace ui {

class TCustomImageList;

// A control's subscription to an image list's changes (RegisterChanges): OnChange runs after
// every change of the list's size or pictures. It leaves the list when destroyed.
class TChangeLink {
public:
    TChangeLink() = default;
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;
    ~TChangeLink();
    TCustomImageList* Sender() const { return sender_; }
    TNotifyEvent OnChange;

private:
    friend class TCustomImageList;
    TCustomImageList* sender_ = nullptr;
};

class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* owner = nullptr);
    ~TCustomImageList() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list.
    void SetSize(int width, int height);
    int Count() const { return static_cast<int>(images_.size()); }

    // The index of the first picture added, or -1 when the bitmap holds none.
    int Add(TBitmap& image);
    int AddMasked(TBitmap& image, TColor maskColor);
    void Clear();
    // Nothing for an index outside the list. Greyed: in grey, half transparent.
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);

    TNotifyEvent OnChange;
    // A link belongs to one list at a time: registering it elsewhere moves it.
    void RegisterChanges(TChangeLink* link);
    void UnRegisterChanges(TChangeLink* link);

private:
    int AddPictures(TBitmap& image, bool masked, TColor maskColor);
    void Changed();
    int width_ = 16;
    int height_ = 16;
    std::vector<TGPImage> images_;
    std::vector<TChangeLink*> links_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};

} // namespace ui
