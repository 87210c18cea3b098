#pragma once
// Pictures that keep an image file's bytes and a decoded copy of them: TSkImage (the styled
// panel's background) and, in PictureContainer.h, TMarkupPicture (the mini-HTML images). Their
// form data is the file itself; sizes are in pixels at 96 pixels per inch.
//
// The bytes are decoded once, when they are taken; drawing uses the decoded copy and never
// decodes. Decoding failures raise ui::Exception with one of the texts below out of
// LoadFromStream and (TMarkupPicture) the Frame setter, and leave the picture as it was. ReadData
// and LoadFromFile never raise: a bad image read from form data or a file only leaves the picture
// empty. Drawing never raises.
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageDecoder.h"

extern const char* const kImageNoMemory;       // "Could not allocate memory for image"
extern const char* const kImageEmptyStream;    // "Empty image stream created"
extern const char* const kImageInvalidFormat;  // "Could not load image. Invalid format"

// What the two picture kinds share: the bytes, the empty flag and the decoded picture.
class TDecodedPicture : public ui::TGraphic {
public:
    void LoadFromStream(ui::TStream& stream) override;
    void ReadData(ui::TStream& stream) override;
    void LoadFromFile(const std::string& fileName) override;
    void SaveToStream(ui::TStream& stream) override;
    void WriteData(ui::TStream& stream) override { SaveToStream(stream); }

    const ui::TBytes& Bytes() const { return stream_.Bytes(); }
    bool Decoded() const { return !decoded_.IsNull(); }

protected:
    bool GetEmpty() const override { return empty_; }
    int GetWidth() const override { return decoded_.Width(); }
    int GetHeight() const override { return decoded_.Height(); }
    void SetGraphicWidth(int) override {}
    void SetGraphicHeight(int) override {}

    // The picture the bytes stand for; raises with one of the texts above.
    virtual ui::TGPImage DecodeBytes(const ui::TBytes& bytes) const;
    // Decodes the bytes; only when that succeeds do they and their picture replace what the
    // picture held. A failure raises and changes nothing.
    virtual void TakeAndDecode(ui::TBytes bytes);
    // No bytes, empty, nothing decoded.
    void Clear();
    // Empty and nothing decoded, the bytes kept.
    void Drop();
    void DrawStretched(ui::TCanvas& canvas, const ui::TRect& rect);
    void DrawAt(ui::TCanvas& canvas, int x, int y);

    ui::TGPImage decoded_;

private:
    ui::TMemoryStream stream_;
    bool empty_ = true;
};

// Decodes bytes by the rules shared by both kinds.
ui::TGPImage DecodeOrRaise(const ui::TBytes& bytes);

class TSkImage : public TDecodedPicture {
public:
    // nullptr clears (OnChange); a TSkImage holding an image gives its bytes (decoded, OnChange);
    // another graphic gives its file form, decoded when it can be (OnChange).
    void Assign(ui::TPersistent* source) override;
    // Stretched into rect.
    void Draw(ui::TCanvas& canvas, const ui::TRect& rect) override;
};
