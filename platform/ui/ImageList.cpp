/*
 * Cuts bitmaps into cells of the list's size, keeps each cell as its own ARGB picture and draws
 * one by index at that size. Changes to the size or the pictures end in Changed, which tells the
 * registered links first and the list's own OnChange last. List and link point at each other, so
 * whichever is destroyed first clears the other's pointer.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/Graphics.h"

#include <QImage>

#include <algorithm>

namespace ui {

TChangeLink::~TChangeLink()
{
    if (sender_)
        sender_->UnRegisterChanges(this);
}

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

TCustomImageList::~TCustomImageList()
{
    // Clears the pointers directly: UnRegisterChanges would erase from links_ while this loop
    // walks it.
    for (TChangeLink* link : links_)
        link->sender_ = nullptr;
}

void TCustomImageList::RegisterChanges(TChangeLink* link)
{
    if (link->sender_ == this)
        return;
    // The old list must let go before sender_ changes: UnRegisterChanges ignores a link whose
    // sender_ is another list, and the pointer would stay behind in links_.
    if (link->sender_)
        link->sender_->UnRegisterChanges(link);
    link->sender_ = this;
    links_.push_back(link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* link)
{
    if (link->sender_ != this)
        return;
    link->sender_ = nullptr;
    std::erase(links_, link);
}

void TCustomImageList::SetSize(int width, int height)
{
    // AddPictures divides by width_, so neither size may fall below 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    images_.clear();
    Changed();
}

int TCustomImageList::Add(TBitmap& image)
{
    return AddPictures(image, false, clNone);
}

int TCustomImageList::AddMasked(TBitmap& image, TColor maskColor)
{
    return AddPictures(image, true, maskColor);
}

int TCustomImageList::AddPictures(TBitmap& image, bool masked, TColor maskColor)
{
    // Whole cells only: a bitmap 50 wide gives three pictures of 16, and its last 2 columns are
    // dropped, as are rows below height_.
    const int pictures = image.Width() / width_;
    if (pictures == 0 || image.Height() < height_)
        return -1;
    const TColor key = ColorToRGB(maskColor);
    const QImage all = image.Image().convertToFormat(QImage::Format_ARGB32);
    const int first = Count();
    for (int i = 0; i < pictures; ++i) {
        QImage one = all.copy(i * width_, 0, width_, height_);
        if (masked)
            for (int y = 0; y < one.height(); ++y) {
                // The conversion to ARGB32 above is what lets a row be read as QRgb values. The
                // match ignores alpha, and a matching pixel becomes fully transparent.
                auto* line = reinterpret_cast<QRgb*>(one.scanLine(y));
                for (int x = 0; x < one.width(); ++x)
                    if (RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == key)
                        line[x] = 0;
            }
        TGPImage picture;
        picture.SetImage(one);
        images_.push_back(std::move(picture));
    }
    Changed();
    return first;
}

void TCustomImageList::Clear()
{
    images_.clear();
    Changed();
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled)
{
    if (index < 0 || index >= Count())
        return;
    TGraphics graphics(canvas);
    const TGPImage& picture = images_[static_cast<size_t>(index)];
    if (enabled) {
        graphics.DrawImage(picture, float(x), float(y), float(width_), float(height_));
        return;
    }
    // Works on a copy so the stored picture keeps its colours. Halving alpha turns 255 into 127
    // and leaves transparent pixels at 0.
    QImage grey = picture.Image().copy();
    for (int row = 0; row < grey.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(row));
        for (int col = 0; col < grey.width(); ++col) {
            const int g = qGray(line[col]);
            line[col] = qRgba(g, g, g, qAlpha(line[col]) / 2);
        }
    }
    TGPImage greyed;
    greyed.SetImage(grey);
    graphics.DrawImage(greyed, float(x), float(y), float(width_), float(height_));
}

void TCustomImageList::Changed()
{
    // A link's handler may unregister or destroy links, its own among them.
    const std::vector<TChangeLink*> links = links_;
    // The link is looked up before it is dereferenced, because one destroyed by an earlier handler
    // has left links_ and dangles in the copy.
    for (TChangeLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end() && link->OnChange)
            link->OnChange(this);
    if (OnChange)
        OnChange(this);
}

} // namespace ui
