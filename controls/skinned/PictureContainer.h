#pragma once
// The mini-HTML renderer's pictures: TMarkupPicture (a picture from a source string, "RES://name"
// for a picture built into the program, see SkResources.h, or "FILE://path", which can show one
// frame of a multi-frame GIF), TMarkupPictureCache (pictures found by their source) and
// TPictureContainer (a component holding named pictures).
//
// Web addresses are remembered but never downloaded: the first one marks the picture as
// downloading, and every later one is ignored.
#include "controls/skinned/GifBlocks.h"
#include "controls/skinned/SkImage.h"
#include "platform/ui/Collection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using TDownLoadProgressEvent = std::function<void(ui::TObject* Sender, uint32_t Size, uint32_t TotalSize)>;
using TDownLoadErrorEvent = std::function<void(ui::TObject* Sender, const std::string& Error)>;

class TMarkupPictureCache;

class TMarkupPicture : public TDecodedPicture {
public:
    // nullptr clears the bytes; another TMarkupPicture gives Stretch, Frame, ID and its bytes
    // (decoded, OnChange); anything else leaves the picture empty.
    void Assign(ui::TPersistent* source) override;
    // Stretched with Stretch, else at its size at the rectangle's top-left.
    void Draw(ui::TCanvas& canvas, const ui::TRect& rect) override;
    // The area covered with the picture at its size, repeated in steps of its size from the
    // area's top-left (a GIF frame at its offset in each step), in one pattern fill.
    void DrawTiled(ui::TCanvas& canvas, const ui::TRect& area);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; }
    // The GIF frame shown, from 1; a new one is decoded at once (OnFrameChange). A frame that does
    // not decode raises and leaves the picture as it was.
    int Frame() const { return frame_; }
    void SetFrame(int frame);
    // The number of frames of a GIF (0 when it is malformed), -1 for anything else.
    int FrameCount();
    int FrameWidth() const;
    int FrameHeight() const;
    int FrameLeft() const { return frameLeft_; }
    int FrameTop() const { return frameTop_; }
    bool IsGIFFile() const;

    // The source exactly as passed to LoadFromURL.
    const std::string& ID() const { return id_; }
    void LoadFromURL(const std::string& url);
    // A missing resource loads nothing and raises nothing.
    void LoadFromResourceName(const std::string& name);
    bool AsyncLoading() const { return asyncLoading_; }
    void SetAsyncLoading(bool async) { asyncLoading_ = async; }
    bool Downloading() const { return downloading_; }
    const std::string& WaitingURL() const { return waitingUrl_; }

    ui::TNotifyEvent OnFrameChange;
    TDownLoadProgressEvent OnDownLoadProgress;
    ui::TNotifyEvent OnDownLoadCancel;
    ui::TNotifyEvent OnDownLoadComplete;
    TDownLoadErrorEvent OnDownLoadError;

protected:
    // A GIF decodes from its selected frame on.
    ui::TGPImage DecodeBytes(const ui::TBytes& bytes) const override;
    // With the bytes, the GIF's frame count and the selected frame's place.
    void TakeAndDecode(ui::TBytes bytes) override;

private:
    friend class TMarkupPictureCache;
    // Sets the ID and the waiting address, and tells the cache that holds the picture.
    void SetSource(std::string id, std::string waitingUrl);

    TMarkupPictureCache* cache_ = nullptr;  // the cache that holds it, at place slot_
    size_t slot_ = 0;
    std::string waitingUrl_;
    std::string id_;
    bool asyncLoading_ = true;
    bool downloading_ = false;
    int frame_ = 1;
    int frameCount_ = -1;
    uint16_t frameLeft_ = 0, frameTop_ = 0;
    uint16_t screenWidth_ = 0, screenHeight_ = 0;
    bool stretch_ = false;
};

// Owns its pictures, in the order they were added. A picture is found by its source in one step,
// however many the cache holds: a text naming thousands of pictures is drawn in time linear in
// its length.
class TMarkupPictureCache {
public:
    TMarkupPictureCache() = default;
    TMarkupPictureCache(const TMarkupPictureCache&) = delete;
    TMarkupPictureCache& operator=(const TMarkupPictureCache&) = delete;

    // A new empty picture, appended.
    TMarkupPicture* AddPicture();
    // The first picture whose ID is exactly id, or nullptr.
    TMarkupPicture* FindPicture(const std::string& id) const { return First(byId_, id); }
    // The first picture waiting for the web address url, or nullptr.
    TMarkupPicture* FindWaiting(const std::string& url) const { return First(byWaiting_, url); }
    int Count() const { return static_cast<int>(items_.size()); }
    TMarkupPicture* Items(int index) const;  // nullptr outside the range
    void ClearPictures();

private:
    friend class TMarkupPicture;
    // The places of the pictures under each key, in list order.
    using TIndex = std::unordered_map<std::string, std::set<size_t>>;
    TMarkupPicture* First(const TIndex& index, const std::string& key) const;
    static void Rekey(TIndex& index, size_t slot, const std::string& from, const std::string& to);
    // A held picture's ID or waiting address changed from these.
    void SourceChanged(const TMarkupPicture& picture, const std::string& oldId, const std::string& oldWaiting);

    std::vector<std::unique_ptr<TMarkupPicture>> items_;
    TIndex byId_, byWaiting_;
};

class TPictureItem : public ui::TCollectionItem {
public:
    explicit TPictureItem(ui::TCollection* collection) : ui::TCollectionItem(collection) {}
    TMarkupPicture& Picture() { return picture_; }
    void SetPicture(TMarkupPicture* picture) { picture_.Assign(picture); }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    // From another item: name, tag and picture.
    void Assign(ui::TPersistent* source) override;

private:
    TMarkupPicture picture_;
    int tag_ = 0;
    std::string name_;
};

class TPictureCollection : public ui::TCollection {
public:
    explicit TPictureCollection(ui::TPersistent* owner);
    TPictureItem* Add() { return static_cast<TPictureItem*>(ui::TCollection::Add()); }
    TPictureItem* Items(int index) const { return static_cast<TPictureItem*>(ui::TCollection::Items(index)); }
    ui::TPersistent* Owner() const { return owner_; }

private:
    ui::TPersistent* owner_;
};

class TPictureContainer : public ui::TComponent {
public:
    explicit TPictureContainer(ui::TComponent* owner = nullptr) : ui::TComponent(owner), items_(this) {}
    TPictureCollection& Items() { return items_; }
    // The picture of the first item whose name equals name, case ignored, or nullptr.
    TMarkupPicture* FindPicture(const std::string& name);
    std::string Version() const { return "1.0.0.0"; }

private:
    TPictureCollection items_;
};
