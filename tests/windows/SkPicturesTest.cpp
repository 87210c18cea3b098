#include "controls/skinned/GifBlocks.h"
#include "controls/skinned/PictureContainer.h"
#include "controls/skinned/SkHintInfo.h"
#include "controls/skinned/SkImage.h"
#include "controls/skinned/SkPicture.h"
#include "controls/skinned/SkResources.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Image.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using testimages::Bytes;
using testimages::Encode;

constexpr uint32_t kPalette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// A 4 × 3 PNG: opaque red, except a half-transparent blue pixel at (1, 1).
QImage AlphaImage()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    image.setPixel(1, 1, qRgba(0, 0, 255, 128));
    return image;
}

// Three frames of distinct colours: the second without a graphic control extension and at an
// offset, the third with the marker bytes of a frame hidden after its image data's end code.
Bytes ThreeFrameGif()
{
    return testimages::MakeGif(8, 6, kPalette,
                               {{0, 0, 8, 6, 0, true, {}},
                                {2, 1, 3, 2, 1, false, {}},
                                {0, 0, 8, 6, 2, true, {0x21, 0xF9, 0x04, 0, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 4, 0, 4}}});
}

struct Input {
    const char* name;
    Bytes bytes;
    int w, h;           // 0 × 0: no image
    const char* raised;  // the decoding text of the OLE pictures, "" when it loads
};

std::vector<Input> Inputs()
{
    Bytes png = Encode(AlphaImage(), "png");
    Bytes truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() - 20));
    return {
        {"png with alpha", png, 4, 3, ""},
        {"bmp", Encode(AlphaImage().convertToFormat(QImage::Format_RGB32), "bmp"), 4, 3, ""},
        {"jpeg", Encode(AlphaImage().convertToFormat(QImage::Format_RGB32), "jpeg"), 4, 3, ""},
        {"gif, one frame", testimages::MakeGif(5, 2, kPalette, {{0, 0, 5, 2, 2}}), 5, 2, ""},
        {"gif, three frames", ThreeFrameGif(), 8, 6, ""},
        {"icon", Encode(AlphaImage(), "ico"), 4, 3, ""},
        {"0 bytes", {}, 0, 0, kImageEmptyStream},
        {"garbage", Bytes(300, 0x7E), 0, 0, kImageInvalidFormat},
        {"truncated png", truncated, 0, 0, kImageInvalidFormat},
        {"png claiming 100000 x 100000", testimages::PngClaiming(100000, 100000), 0, 0, kImageNoMemory},
    };
}

// Whether drawing into a white 16 × 16 bitmap changes a pixel.
bool Draws(ui::TGraphic& picture)
{
    ui::TBitmap target(16, 16);
    picture.Draw(target.Canvas(), ui::Rect(0, 0, 16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (target.Canvas().Pixel(x, y) != ui::clWhite)
                return true;
    return false;
}

std::string TempFile(const std::string& name, const Bytes& bytes)
{
    const std::string path = (std::filesystem::temp_directory_path() / ("velmora-pictures-" + name)).string();
    ui::TMemoryStream s;
    s.SetBytes(bytes);
    s.SaveToFile(path);
    return path;
}

// The three picture kinds behind one face for the table.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<ui::TGraphic>()> make;
    bool raisesOnBadBytes;  // the OLE pictures raise their texts; TSkPicture only the allocation failure
};

std::vector<Kind> Kinds()
{
    return {
        {"TSkPicture", [] { return std::make_unique<TSkPicture>(); }, false},
        {"TSkImage", [] { return std::make_unique<TSkImage>(); }, true},
        {"TMarkupPicture", [] { return std::make_unique<TMarkupPicture>(); }, true},
    };
}

class SkPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { ui::Application().Initialize(); }
    std::vector<std::string> log;
    void Watch(ui::TGraphic& g)
    {
        g.OnChange = [this](ui::TObject*) { log.push_back("change"); };
        if (auto* p = dynamic_cast<TSkPicture*>(&g))
            p->OnClear = [this](ui::TObject*) { log.push_back("clear"); };
    }
};

TEST_F(SkPicturesTest, EveryKindLoadsEveryInputAsItShould)
{
    for (const Kind& kind : Kinds())
        for (const Input& in : Inputs()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + in.name);
            const bool loads = in.w > 0;
            // From a stream.
            auto picture = kind.make();
            Watch(*picture);
            log.clear();
            ui::TMemoryStream stream;
            stream.SetBytes(in.bytes);
            std::string raised;
            try {
                picture->LoadFromStream(stream);
            } catch (const ui::Exception& e) {
                raised = e.what();
            }
            const bool tooLarge = std::string(in.raised) == kImageNoMemory;
            EXPECT_EQ(raised, kind.raisesOnBadBytes || tooLarge ? in.raised : "");
            EXPECT_EQ(picture->Empty(), !loads);
            EXPECT_EQ(picture->Width(), in.w);
            EXPECT_EQ(picture->Height(), in.h);
            EXPECT_EQ(Draws(*picture), loads);
            EXPECT_EQ(log, raised.empty() ? std::vector<std::string>{"change"} : std::vector<std::string>{});
            // The same bytes from a file: never raises; nothing is announced unless it loads.
            auto fromFile = kind.make();
            Watch(*fromFile);
            log.clear();
            const std::string path = TempFile(in.name, in.bytes);
            fromFile->LoadFromFile(path);
            std::remove(path.c_str());
            EXPECT_EQ(fromFile->Empty(), !loads);
            EXPECT_EQ(fromFile->Width(), in.w);
            std::vector<std::string> expected;
            if (loads)
                expected = kind.raisesOnBadBytes ? std::vector<std::string>{"change"}
                                                 : std::vector<std::string>{"clear", "change"};
            EXPECT_EQ(log, expected);
        }
}

TEST_F(SkPicturesTest, MissingFileLeavesEveryKindEmptyAndSilent)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        auto picture = kind.make();
        ui::TMemoryStream png;
        png.SetBytes(Encode(AlphaImage(), "png"));
        picture->LoadFromStream(png);
        Watch(*picture);
        log.clear();
        picture->LoadFromFile("/nonexistent/picture.png");
        EXPECT_TRUE(picture->Empty());
        EXPECT_FALSE(Draws(*picture));
        EXPECT_TRUE(log.empty());
        ui::TMemoryStream saved;
        picture->SaveToStream(saved);
        EXPECT_EQ(saved.Size(), 0);  // the old picture does not come back
    }
}

TEST_F(SkPicturesTest, SkPictureKeepsBytesAndKnowsItsSizeFromFormData)
{
    const Bytes png = Encode(AlphaImage(), "png");
    TSkPicture picture;
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    ui::TMemoryStream data;
    data.SetBytes(png);
    Watch(picture);
    picture.ReadData(data);
    EXPECT_TRUE(log.empty());  // form data announces nothing
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 4);  // measured from the header
    EXPECT_EQ(picture.Height(), 3);
    ui::TMemoryStream written;
    picture.WriteData(written);
    EXPECT_EQ(written.Bytes(), png);
    // Bytes that are no image: empty, and nothing written back.
    ui::TMemoryStream bad;
    bad.SetBytes(Bytes(50, 1));
    picture.ReadData(bad);
    EXPECT_TRUE(picture.Empty());
    ui::TMemoryStream none;
    picture.WriteData(none);
    EXPECT_EQ(none.Size(), 0);
}

TEST_F(SkPicturesTest, SkPictureAssignFollowsTheSourcesClass)
{
    const Bytes png = Encode(AlphaImage(), "png");
    TSkPicture source, picture;
    ui::TMemoryStream s;
    s.SetBytes(png);
    source.LoadFromStream(s);
    Watch(picture);

    picture.Assign(&source);
    EXPECT_EQ(picture.Bytes(), png);
    EXPECT_EQ(picture.Width(), 4);
    picture.Assign(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"change", "change", "clear"}));
    EXPECT_TRUE(picture.Empty());
    EXPECT_TRUE(picture.Bytes().empty());

    TSkPicture empty;
    picture.Assign(&empty);
    EXPECT_TRUE(picture.Empty());

    ui::TBitmap bitmap(5, 2);
    picture.Assign(&bitmap);
    EXPECT_EQ(ImageFormatOf(ui::ImageFormatName(picture.Bytes().data(), picture.Bytes().size())), ifBMP);
    EXPECT_EQ(picture.Width(), 5);
    ui::TPicture holder;
    holder.Bitmap().SetSize(3, 7);
    picture.Assign(&holder);
    EXPECT_EQ(picture.Height(), 7);

    // Another class: cleared for good, bytes included.
    picture.Assign(&source);
    log.clear();
    TSkHintInfo other;
    picture.Assign(&other);
    EXPECT_TRUE(picture.Empty());
    EXPECT_TRUE(picture.Bytes().empty());
    EXPECT_EQ(log, std::vector<std::string>{"change"});
}

TEST_F(SkPicturesTest, SkPictureDrawsAlphaAndTheBmpKeyColour)
{
    ui::TBitmap canvas(8, 8);
    canvas.Canvas().Brush().SetColor(ui::RGB(0, 200, 0));
    canvas.Canvas().FillRect(ui::Rect(0, 0, 8, 8));
    TSkPicture png;
    ui::TMemoryStream s;
    s.SetBytes(Encode(AlphaImage(), "png"));
    png.LoadFromStream(s);
    png.Draw(canvas.Canvas(), ui::Rect(0, 0, 4, 3));
    const ui::TColor blended = canvas.Canvas().Pixel(1, 1);  // half blue over green
    EXPECT_NEAR(ui::GetGValue(blended), 100, 2);
    EXPECT_NEAR(ui::GetBValue(blended), 128, 2);
    EXPECT_EQ(canvas.Canvas().Pixel(0, 0), ui::clRed);

    // A BMP whose bottom-left colour (yellow) also occurs inside it.
    QImage keyed(4, 4, QImage::Format_RGB32);
    keyed.fill(qRgb(0, 0, 255));
    keyed.setPixel(0, 3, qRgb(255, 255, 0));
    keyed.setPixel(2, 1, qRgb(255, 255, 0));
    TSkPicture bmp;
    s.SetBytes(Encode(keyed, "bmp"));
    bmp.LoadFromStream(s);
    canvas.Canvas().FillRect(ui::Rect(0, 0, 8, 8));
    bmp.Draw(canvas.Canvas(), ui::Rect(0, 0, 4, 4));
    EXPECT_EQ(canvas.Canvas().Pixel(0, 3), ui::RGB(0, 200, 0));
    EXPECT_EQ(canvas.Canvas().Pixel(2, 1), ui::RGB(0, 200, 0));
    EXPECT_EQ(canvas.Canvas().Pixel(1, 1), ui::clBlue);
}

TEST_F(SkPicturesTest, ImageFormatIdsFollowTheDecodersNames)
{
    const std::pair<const char*, TSkImageFormat> cases[] = {{"bmp", ifBMP}, {"jpeg", ifJPEG}, {"png", ifPNG},
                                                            {"gif", ifGIF},  {"tiff", ifTIFF}, {"ico", ifIcon},
                                                            {"", ifUndefined}, {"xpm", ifUndefined}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(ImageFormatOf(name), id) << name;
    EXPECT_TRUE(IsVista());
}

TEST_F(SkPicturesTest, HintInfoAssignsFromItsOwnClassOnly)
{
    TSkHintInfo a, b;
    a.SetTitle("Mute");
    a.Notes().Add("line");
    a.SetShowHelp(true);
    a.SetWideTitle("t");
    a.SetWideNotes("n");
    ui::TMemoryStream s;
    s.SetBytes(Encode(AlphaImage(), "png"));
    a.Picture().LoadFromStream(s);
    b.Assign(&a);
    EXPECT_EQ(b.Title(), "Mute");
    EXPECT_EQ(b.Notes().Strings(0), "line");
    EXPECT_TRUE(b.ShowHelp());
    EXPECT_EQ(b.WideTitle(), "t");
    EXPECT_EQ(b.WideNotes(), "n");
    EXPECT_EQ(b.Picture().Width(), 4);
    TSkPicture other;
    b.Assign(&other);  // nothing happens
    EXPECT_EQ(b.Title(), "Mute");
}

TEST_F(SkPicturesTest, SkImageAssignTakesImagesAndOtherGraphicsFileForms)
{
    TSkImage image, source;
    ui::TMemoryStream s;
    s.SetBytes(Encode(AlphaImage(), "png"));
    source.LoadFromStream(s);
    Watch(image);
    image.Assign(&source);
    EXPECT_EQ(image.Width(), 4);
    ui::TBitmap bitmap(6, 2);
    image.Assign(&bitmap);
    EXPECT_EQ(image.Width(), 6);
    TSkPicture undecodable;  // empty: its file form is no image
    image.Assign(&undecodable);
    EXPECT_TRUE(image.Empty());
    image.Assign(nullptr);
    EXPECT_TRUE(image.Bytes().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"change", "change", "change", "change"}));
    ui::TBitmap wide(3, 3);
    TSkImage& target = image;
    target.Assign(&wide);
    // Stretched into the whole rectangle.
    ui::TBitmap out(10, 10);
    target.Draw(out.Canvas(), ui::Rect(0, 0, 10, 10));
    EXPECT_EQ(out.Canvas().Pixel(9, 9), ui::clWhite);
}

TEST_F(SkPicturesTest, GifFramesAreFoundByTheirBlocks)
{
    const Bytes gif = ThreeFrameGif();
    TGifLayout layout;
    ASSERT_TRUE(WalkGif(gif, layout));
    ASSERT_EQ(layout.Frames.size(), 3u);  // the hidden marker is no frame
    EXPECT_EQ(layout.Frames[1].Left, 2);
    EXPECT_EQ(layout.Frames[1].Top, 1);
    for (size_t n = 0; n < gif.size(); ++n)
        EXPECT_FALSE(WalkGif(Bytes(gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(n)), layout)) << n;

    TMarkupPicture picture;
    ui::TMemoryStream s;
    s.SetBytes(gif);
    picture.LoadFromStream(s);
    EXPECT_EQ(picture.FrameCount(), 3);
    EXPECT_EQ(picture.FrameWidth(), 8);
    int frameChanges = 0;
    picture.OnFrameChange = [&](ui::TObject*) { ++frameChanges; };
    ui::TBitmap out(8, 6);
    picture.Draw(out.Canvas(), ui::Rect(0, 0, 8, 6));
    EXPECT_EQ(out.Canvas().Pixel(0, 0), ui::clRed);  // frame 1: the whole file, its first image
    picture.SetFrame(2);
    EXPECT_EQ(frameChanges, 1);
    EXPECT_EQ(picture.FrameLeft(), 2);
    EXPECT_EQ(picture.FrameTop(), 1);
    out.Canvas().Brush().SetColor(ui::clWhite);
    out.Canvas().FillRect(ui::Rect(0, 0, 8, 6));
    picture.Draw(out.Canvas(), ui::Rect(0, 0, 8, 6));
    EXPECT_EQ(out.Canvas().Pixel(2, 1), ui::clLime);  // the second frame at its offset
    EXPECT_EQ(out.Canvas().Pixel(4, 2), ui::clLime);
    EXPECT_NE(out.Canvas().Pixel(0, 0), ui::clLime);
    EXPECT_NE(out.Canvas().Pixel(0, 0), ui::clRed);  // nothing of the first frame

    // "GIF8" alone is no GIF; five bytes are, and a bare header fails to decode without a crash.
    const struct {
        Bytes bytes;
        int count;
    } small[] = {{{'G', 'I', 'F', '8'}, -1}, {{'G', 'I', 'F', '8', '9'}, 0}, {{'G', 'I', 'F', '8', '9', 'a'}, 0}};
    for (const auto& c : small) {
        TMarkupPicture p;
        ui::TMemoryStream bytes;
        bytes.SetBytes(c.bytes);
        try {
            p.LoadFromStream(bytes);
            ADD_FAILURE() << "decoded " << c.bytes.size() << " bytes";
        } catch (const ui::Exception& e) {
            EXPECT_STREQ(e.what(), kImageInvalidFormat);
        }
        p.ReadData(bytes);  // keeps nothing, raises nothing
        EXPECT_TRUE(p.Empty());
    }
    TMarkupPicture probe;
    ui::TMemoryStream four;
    four.SetBytes({'G', 'I', 'F', '8'});
    probe.ReadData(four);
    EXPECT_FALSE(probe.IsGIFFile());
    EXPECT_EQ(probe.FrameCount(), -1);
}

TEST_F(SkPicturesTest, MarkupPictureLoadsFromSourcesAndCaches)
{
    TMarkupPicture res;
    res.LoadFromURL("res://SKGRPC");
    EXPECT_EQ(res.ID(), "res://SKGRPC");
    EXPECT_EQ(res.Width(), 13);
    TMarkupPicture missing;
    missing.LoadFromURL("RES://NOSUCH");
    EXPECT_TRUE(missing.Empty());
    TMarkupPicture file;
    file.LoadFromURL("FILE://");
    EXPECT_EQ(file.ID(), "FILE://");
    EXPECT_TRUE(file.Empty());
    const std::string path = TempFile("markup.png", Encode(AlphaImage(), "png"));
    file.LoadFromURL("file://" + path);
    EXPECT_EQ(file.Width(), 4);
    std::remove(path.c_str());

    TMarkupPicture web;
    web.LoadFromURL("http://example.invalid/a.png");
    EXPECT_TRUE(web.Downloading());
    EXPECT_EQ(web.WaitingURL(), "http://example.invalid/a.png");
    web.LoadFromURL("http://example.invalid/b.png");
    EXPECT_EQ(web.WaitingURL(), "http://example.invalid/a.png");  // ignored
    TMarkupPicture sync;
    sync.SetAsyncLoading(false);
    sync.LoadFromURL("http://example.invalid/c.png");
    EXPECT_EQ(sync.ID(), "http://example.invalid/c.png");
    EXPECT_FALSE(sync.Downloading());

    TMarkupPictureCache cache;
    cache.AddPicture()->LoadFromURL("RES://SKGRPU");
    cache.AddPicture()->LoadFromURL("FILE://");
    EXPECT_EQ(cache.FindPicture("FILE://"), cache.Items(1));
    EXPECT_EQ(cache.FindPicture("file://"), nullptr);  // exact
    EXPECT_EQ(cache.Items(2), nullptr);
    cache.ClearPictures();
    EXPECT_EQ(cache.Count(), 0);

    TPictureContainer container;
    EXPECT_EQ(container.Version(), "1.0.0.0");
    TPictureItem* item = container.Items().Add();
    item->SetName("Logo");
    item->Picture().LoadFromURL("RES://SKGRPG");
    EXPECT_EQ(container.FindPicture("LOGO"), &item->Picture());
    EXPECT_EQ(container.FindPicture("Log"), nullptr);
    EXPECT_EQ(container.Items().Owner(), &container);
    TPictureContainer copy;
    copy.Items().Assign(&container.Items());
    EXPECT_EQ(copy.FindPicture("logo")->Width(), 13);
}

// The cache finds the first picture of a source in list order, whatever changed a source after
// the picture was added: a load under another source, an Assign that brings another's ID, a web
// address it waits for; nothing once cleared.
TEST_F(SkPicturesTest, TheCacheFindsTheFirstPictureOfASourceAfterEveryChange)
{
    TMarkupPictureCache cache;
    TMarkupPicture* a = cache.AddPicture();
    TMarkupPicture* b = cache.AddPicture();
    TMarkupPicture* c = cache.AddPicture();
    EXPECT_EQ(cache.FindPicture(""), a);
    a->LoadFromURL("RES://NOSUCH1");
    b->LoadFromURL("RES://NOSUCH1");
    c->LoadFromURL("RES://NOSUCH2");
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH1"), a);
    EXPECT_EQ(cache.FindPicture(""), nullptr);
    a->LoadFromURL("RES://NOSUCH3");  // b is now the first of NOSUCH1
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH1"), b);
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH3"), a);
    b->LoadFromURL("RES://NOSUCH2");  // and before c in NOSUCH2
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH1"), nullptr);
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH2"), b);

    TMarkupPicture grip;
    grip.LoadFromURL("RES://SKGRPU");
    c->Assign(&grip);
    EXPECT_EQ(cache.FindPicture("RES://SKGRPU"), c);
    b->Assign(&grip);
    EXPECT_EQ(cache.FindPicture("RES://SKGRPU"), b);
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH2"), nullptr);

    const std::string url = "http://example.invalid/a.png";
    TMarkupPicture* web = cache.AddPicture();
    web->LoadFromURL(url);
    EXPECT_EQ(cache.FindWaiting(url), web);
    EXPECT_EQ(cache.FindPicture(url), nullptr);
    TMarkupPicture* sync = cache.AddPicture();
    sync->SetAsyncLoading(false);
    sync->LoadFromURL(url);
    EXPECT_EQ(cache.FindPicture(url), sync);
    EXPECT_EQ(cache.FindWaiting(url), web);
    EXPECT_EQ(cache.Count(), 5);

    cache.ClearPictures();
    EXPECT_EQ(cache.FindPicture("RES://SKGRPU"), nullptr);
    EXPECT_EQ(cache.FindWaiting(url), nullptr);
    TMarkupPicture* again = cache.AddPicture();
    again->LoadFromURL("RES://NOSUCH1");
    EXPECT_EQ(cache.FindPicture("RES://NOSUCH1"), again);
    EXPECT_EQ(cache.Items(0), again);
}

TEST_F(SkPicturesTest, MarkupPictureAssignCopiesItsOwnClassOnly)
{
    TMarkupPicture source, picture;
    ui::TMemoryStream s;
    s.SetBytes(ThreeFrameGif());
    source.LoadFromStream(s);
    source.SetStretch(true);
    source.SetFrame(3);
    picture.Assign(&source);
    EXPECT_TRUE(picture.Stretch());
    EXPECT_EQ(picture.Frame(), 3);
    EXPECT_EQ(picture.Bytes(), source.Bytes());
    TSkImage other;
    picture.Assign(&other);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Frame(), 1);
}

// What a picture shows and saves, to tell that a failed load changed nothing.
std::string Held(ui::TGraphic& g)
{
    ui::TMemoryStream saved;
    g.SaveToStream(saved);
    return std::to_string(g.Width()) + "x" + std::to_string(g.Height()) + (g.Empty() ? " empty " : " ") +
           std::string(saved.Bytes().begin(), saved.Bytes().end());
}

// Every CI run feeds the decoders ten thousand seeded hostile files, mutated, truncated and
// spliced from a BMP, a PNG, a three-frame GIF and an icon, into every picture kind and the
// bitmap: a load that raises leaves the picture as it was; a picture that loads has a size,
// draws without decoding, and what it saves loads again to the same size; another GIF frame
// decodes or changes nothing.
TEST_F(SkPicturesTest, HostileFilesLoadWholeOrChangeNothing)
{
    std::mt19937 random(1616);
    const std::vector<Bytes> seeds = {Encode(AlphaImage().convertToFormat(QImage::Format_RGB32), "bmp"),
                                      Encode(AlphaImage(), "png"), ThreeFrameGif(), Encode(AlphaImage(), "ico")};
    auto pick = [&](size_t n) { return size_t(random() % n); };
    auto hostile = [&] {
        Bytes bytes = seeds[pick(seeds.size())];
        switch (pick(4)) {
        case 0: bytes.resize(pick(bytes.size() + 1)); break;
        case 1:
            for (size_t k = 1 + pick(6); k > 0; --k)
                bytes[pick(bytes.size())] = uint8_t(random());
            break;
        case 2: {  // a header field (a size, an offset, a count) set to anything
            const size_t at = pick(std::min<size_t>(bytes.size(), 64) - 3);
            for (size_t k = 0; k < 4; ++k)
                bytes[at + k] = uint8_t(random());
            break;
        }
        default: {
            const Bytes& other = seeds[pick(seeds.size())];
            bytes.insert(bytes.begin() + std::ptrdiff_t(pick(bytes.size())), other.begin(),
                         other.begin() + std::ptrdiff_t(pick(other.size())));
        }
        }
        return bytes;
    };
    std::vector<Kind> kinds = Kinds();
    kinds.push_back({"TBitmap", [] { return std::make_unique<ui::TBitmap>(3, 2); }, true});
    for (int round = 0; round < 10000; ++round) {
        const Bytes bytes = hostile();
        const Kind& kind = kinds[size_t(round) % kinds.size()];
        SCOPED_TRACE(std::string(kind.name) + " round " + std::to_string(round));
        TGifLayout layout;
        WalkGif(bytes, layout);
        auto picture = kind.make();
        ui::TMemoryStream s;
        s.SetBytes(seeds[size_t(round) % seeds.size()]);
        if (kind.name != std::string("TBitmap") || round % seeds.size() == 0)
            picture->LoadFromStream(s);
        const std::string before = Held(*picture);
        s.SetBytes(bytes);
        if (kind.name != std::string("TBitmap")) {
            auto fromData = kind.make();  // form data never raises: a picture or nothing
            fromData->ReadData(s);
            ASSERT_EQ(fromData->Empty(), fromData->Width() == 0);
        }
        try {
            picture->LoadFromStream(s);
        } catch (const ui::Exception&) {
            ASSERT_EQ(Held(*picture), before);
            continue;
        }
        if (picture->Empty())
            continue;  // a TSkPicture's bytes that do not decode
        ASSERT_GT(picture->Width(), 0);
        ASSERT_GT(picture->Height(), 0);
        const uint64_t decodes = ui::ImageDecodeCount();
        Draws(*picture);
        ASSERT_EQ(ui::ImageDecodeCount(), decodes);
        ui::TMemoryStream saved;
        picture->SaveToStream(saved);
        ASSERT_LE(saved.Size(), ui::kMaxImageFileBytes);
        auto again = kind.make();
        saved.SetPosition(0);
        again->LoadFromStream(saved);
        ASSERT_EQ(again->Width(), picture->Width());
        ASSERT_EQ(again->Height(), picture->Height());
        if (auto* markup = dynamic_cast<TMarkupPicture*>(picture.get()); markup && markup->FrameCount() > 1) {
            const std::string shown = Held(*markup);
            try {
                markup->SetFrame(2 + int(pick(3)));
            } catch (const ui::Exception&) {
                ASSERT_EQ(Held(*markup), shown);
            }
        }
    }
}

// A picture is read from a regular file only: a FIFO named by the mark-up ("FILE://" and a path)
// or given to LoadFromFile is "not loaded", as a missing file is, and nothing waits for a writer.
TEST_F(SkPicturesTest, AFifoIsNotLoaded)
{
    char folder[] = "/tmp/velmora-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/picture.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        auto picture = kind.make();
        picture->LoadFromFile(fifo);
        EXPECT_TRUE(picture->Empty());
    }
    TMarkupPicture markup;
    markup.LoadFromURL("FILE://" + fifo);
    EXPECT_TRUE(markup.Empty());
    EXPECT_EQ(markup.ID(), "FILE://" + fifo);
    std::filesystem::remove_all(folder);
}

// Decoded once, when the bytes are taken: painting makes no decode, whatever the format.
TEST_F(SkPicturesTest, APaintNeverDecodes)
{
    for (const Kind& kind : Kinds())
        for (const Input& in : Inputs()) {
            if (in.w == 0)
                continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + in.name);
            auto picture = kind.make();
            ui::TMemoryStream s;
            s.SetBytes(in.bytes);
            picture->LoadFromStream(s);
            const uint64_t decodes = ui::ImageDecodeCount();
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(Draws(*picture));
            EXPECT_EQ(ui::ImageDecodeCount(), decodes);
        }
}

// Over the pixel limit every kind refuses at load with the allocation failure and keeps what it
// held. The header is the one that took seconds to decode at every paint: 111 bytes claiming
// 4096 × 4064 pixels.
TEST_F(SkPicturesTest, OverThePixelLimitIsRefusedAtLoadAndChangesNothing)
{
    const Bytes huge = testimages::BmpClaiming(4096, 4064, 24, 111);
    const Bytes png = Encode(AlphaImage(), "png");
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        auto picture = kind.make();
        ui::TMemoryStream s;
        s.SetBytes(png);
        picture->LoadFromStream(s);
        Watch(*picture);
        log.clear();
        s.SetBytes(huge);
        try {
            picture->LoadFromStream(s);
            ADD_FAILURE() << "loaded";
        } catch (const ui::Exception& e) {
            EXPECT_STREQ(e.what(), kImageNoMemory);
        }
        EXPECT_FALSE(picture->Empty());
        EXPECT_EQ(picture->Width(), 4);
        EXPECT_TRUE(Draws(*picture));
        ui::TMemoryStream saved;
        picture->SaveToStream(saved);
        EXPECT_EQ(saved.Bytes(), png);
        EXPECT_TRUE(log.empty());
    }
}

// A frame that does not decode leaves the shown frame as it was.
TEST_F(SkPicturesTest, AFrameThatDoesNotDecodeChangesNothing)
{
    // The second frame's data starts with a code size no decoder takes.
    Bytes gif = testimages::MakeGif(8, 6, kPalette, {{0, 0, 8, 6, 0}, {0, 0, 1, 1, 1}});
    const Bytes descriptor = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0};
    const auto second = std::search(gif.begin() + 40, gif.end(), descriptor.begin(), descriptor.end());
    ASSERT_NE(second, gif.end());
    second[10] = 0xFF;
    TMarkupPicture picture;
    ui::TMemoryStream s;
    s.SetBytes(gif);
    picture.LoadFromStream(s);
    ASSERT_EQ(picture.FrameCount(), 2);
    EXPECT_THROW(picture.SetFrame(2), ui::Exception);
    EXPECT_EQ(picture.Frame(), 1);
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.Bytes(), gif);
}

} // namespace
