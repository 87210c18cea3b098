/*
 * Runs memory streams, image decoding, bitmap files, tiled fills and automatic transparency
 * against small pictures built in memory. A QImage or a claimed header becomes encoded bytes, the
 * bytes go through a header probe, a decoder or a bitmap load, and the resulting pixels, sizes and
 * error kinds are compared. Failure cases also check that the target keeps what it held before. A
 * stream has one position for reading and writing, so a test that saves into a stream sets it back
 * to 0 before loading from it.
 */
#include "platform/ui/Bitmap.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ImageDecoder.h"
#include "platform/ui/Stream.h"
#include "tests/support/TestImages.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <sys/stat.h>

namespace {

using namespace ui;
using testimages::Encode;

// Where x + y is even the pixel is blue at alpha 128, otherwise opaque red, so (0, 0) is
// half-transparent and (1, 0) is not. The loops set every pixel because a QImage made from a size
// starts with undefined contents.
QImage Checker(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 255, 128));
    return image;
}

TEST(StreamTest, MemoryStreamReadsWritesSeeksAndCopies)
{
    TMemoryStream s;
    const char text[] = "abcdef";
    s.WriteBuffer(text, 6);
    EXPECT_EQ(s.Size(), 6);
    // Two before the end of six bytes is 4, so the next read yields the last two letters and
    // leaves the position at 6.
    EXPECT_EQ(s.Seek(-2, soEnd), 4);
    char two[2];
    s.ReadBuffer(two, 2);
    EXPECT_EQ(std::string(two, 2), "ef");
    // Nothing is left after position 6, and ReadBuffer must throw instead of handing back fewer
    // bytes than asked for.
    EXPECT_THROW(s.ReadBuffer(two, 1), EReadError);
    EXPECT_EQ(s.Seek(100, soBeginning), 6);  // kept inside
    // From 6 this would land at -94, which is held at 0.
    EXPECT_EQ(s.Seek(-100, soCurrent), 0);
    TMemoryStream copy;
    // Starting in the middle gives the next check its force: a copy from the current position
    // would hold only "def".
    s.SetPosition(3);
    copy.CopyFrom(s, 0);  // 0: the whole source from its start
    EXPECT_EQ(copy.Bytes(), s.Bytes());
    // Shrinking below the current position must pull the position back to the new end.
    s.SetSize(2);
    EXPECT_EQ(s.Position(), 2);
}

TEST(StreamTest, FilesRoundTripAndFailuresLeaveTheStreamAlone)
{
    const std::string name = (std::filesystem::temp_directory_path() / "velmora-stream-test.bin").string();
    TMemoryStream s;
    s.SetBytes({1, 2, 3, 4});
    s.SaveToFile(name);
    TMemoryStream back;
    back.LoadFromFile(name);
    EXPECT_EQ(back.Bytes(), s.Bytes());
    // The file has four bytes, one more than the bound of 3.
    EXPECT_THROW(back.LoadFromFile(name, 3), EFOpenError);  // beyond the bound
    EXPECT_THROW(back.LoadFromFile(name + ".missing"), EFOpenError);
    // The four bytes of the first load must have outlived both failed ones.
    EXPECT_EQ(back.Bytes(), s.Bytes());
    EXPECT_THROW(s.SaveToFile("/nonexistent-dir/x.bin"), EFCreateError);
    std::remove(name.c_str());
}

// What is not a regular file is never read: a FIFO (whose plain open and read would wait for a
// writer for good), a device without end and a directory are refused at once, as a missing file
// is, and the stream keeps what it held.
TEST(StreamTest, OnlyRegularFilesAreRead)
{
    // mkdtemp writes the final name over the X characters, so this must be a writable array, and
    // from then on it holds the real folder path.
    char folder[] = "/tmp/velmora-stream-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<const char*, std::string> cases[] = {
        {"fifo", fifo}, {"endless device", "/dev/zero"}, {"directory", folder}, {"missing", fifo + ".none"}};
    for (const auto& [what, path] : cases) {
        // A new stream with one known byte for each path shows that the refused load neither
        // cleared nor replaced the contents.
        TMemoryStream s;
        s.SetBytes({7});
        EXPECT_THROW(s.LoadFromFile(path, kMaxImageFileBytes), EFOpenError) << what;
        EXPECT_EQ(s.Bytes(), TBytes{7}) << what;
    }
    std::filesystem::remove_all(folder);
}

constexpr uint32_t kPalette[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Each case is taken through three stages: naming the format, reading the size from the header,
// and decoding in full. A format can be named although its picture is refused, as the two claimed
// PNG headers show.
TEST(ImageDecoderTest, FormatsSizesAndFailures)
{
    const QImage checker = Checker(5, 3);
    // The status is the one expected from the full decode. The size is that of the decoded image,
    // 0 by 0 where decoding fails.
    struct Case {
        const char* what;
        TBytes bytes;
        const char* format;
        TDecodeStatus status;
        int w, h;
    } cases[] = {
        {"png", Encode(checker, "png"), "png", dsOk, 5, 3},
        {"bmp", Encode(checker.convertToFormat(QImage::Format_RGB32), "bmp"), "bmp", dsOk, 5, 3},
        {"jpeg", Encode(checker.convertToFormat(QImage::Format_RGB32), "jpeg"), "jpeg", dsOk, 5, 3},
        {"gif", testimages::MakeGif(5, 3, kPalette, {{0, 0, 5, 3, 1}}), "gif", dsOk, 5, 3},
        {"ico", Encode(checker, "ico"), "ico", dsOk, 5, 3},
        {"empty", {}, "", dsUnknownFormat, 0, 0},
        {"garbage", TBytes(200, 0x5A), "", dsUnknownFormat, 0, 0},
        {"huge header", testimages::PngClaiming(100000, 100000), "png", dsTooLarge, 0, 0},
        {"zero size header", testimages::PngClaiming(0, 7), "png", dsInvalid, 0, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ImageFormatName(c.bytes.data(), c.bytes.size()), c.format);
        // No picture has size -1, so a probe that reports success without setting the size is
        // caught.
        int w = -1, h = -1;
        const TDecodeStatus header = ImageHeaderSize(c.bytes.data(), c.bytes.size(), w, h);
        // Only a successful probe promises a size; for the failing cases the table's status is
        // checked on the full decode below.
        if (header == dsOk) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
        TGPImage image;
        EXPECT_EQ(DecodeImage(c.bytes.data(), c.bytes.size(), image), c.status);
        EXPECT_EQ(image.Width(), c.w);
        EXPECT_EQ(image.Height(), c.h);
    }
}

TEST(ImageDecoderTest, KeepsStraightAlphaAndSurvivesTruncationAndNoise)
{
    const TBytes png = Encode(Checker(4, 4), "png");
    TGPImage image;
    ASSERT_EQ(DecodeImage(png.data(), png.size(), image), dsOk);
    // With premultiplied colour the blue channel would be scaled by 128/255 and read 0x80 instead
    // of 0xFF.
    EXPECT_EQ(image.Pixel(0, 0), 0x800000FFu);  // half-transparent blue, not premultiplied
    EXPECT_EQ(image.Pixel(1, 0), 0xFFFF0000u);
    // Outside the 4 by 4 image a read gives fully transparent black.
    EXPECT_EQ(image.Pixel(9, 9), 0u);
    for (size_t n = 0; n < png.size(); ++n)
        DecodeImage(png.data(), n, image);  // every truncation: a result, no crash
    EXPECT_NE(DecodeImage(png.data(), png.size() / 2, image), dsOk);
    // The fixed seed produces the same noise on every run, so a failure can be repeated.
    std::mt19937 random(16);
    // Each round damages up to four bytes of a new copy of the valid file. The outcome may be
    // success or failure; only getting through the call counts.
    for (int round = 0; round < 200; ++round) {
        TBytes noisy = png;
        for (int k = 0; k < 4; ++k)
            noisy[random() % noisy.size()] = uint8_t(random());
        DecodeImage(noisy.data(), noisy.size(), image);
    }
}

TEST(BitmapFileTest, BmpRoundTripsAndOtherFormatsAreRefused)
{
    TBitmap bitmap(3, 2);
    // The two marks sit in different rows and columns of a bitmap that is not square, so flipped
    // rows or swapped axes would move them. BMP files commonly store the bottom row first, which
    // makes a flip an easy slip.
    bitmap.Canvas().SetPixel(0, 1, clRed);
    bitmap.Canvas().SetPixel(2, 0, clBlue);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    EXPECT_EQ(ImageFormatName(stream.Bytes().data(), stream.Bytes().size()), "bmp");
    TBitmap back;
    // A whole load has to report one change, not one for each step or pixel.
    int changes = 0;
    back.OnChange = [&](TObject*) { ++changes; };
    stream.SetPosition(0);
    back.LoadFromStream(stream);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Canvas().Pixel(0, 1), clRed);
    EXPECT_EQ(back.Canvas().Pixel(2, 0), clBlue);

    TMemoryStream png;
    png.SetBytes(Encode(Checker(2, 2), "png"));
    // The PNG itself is valid, but a bitmap loads only its own format, and the earlier picture
    // stays.
    EXPECT_THROW(back.LoadFromStream(png), EInvalidGraphic);
    EXPECT_EQ(back.Width(), 3);
}

// One pixel limit for every picture, chosen so that whatever is accepted can also be saved and
// read again. The headers are the inputs that showed the faults: a 111-byte BMP claiming
// 4,259,844 × 3 pixels loaded, but its 51 MB saved form was refused on reload; one claiming
// 4096 × 4064 took seconds to decode at every paint.
TEST(BitmapFileTest, WhatLoadsSavesAndLoadsAgain)
{
    // The files are 111 bytes long and carry far less pixel data than their headers claim, so
    // refusal has to rest on the claimed size. The last two cases sit exactly on the limit and one
    // row above it.
    const struct Case {
        const char* what;
        TBytes bytes;
        bool loads;
    } cases[] = {
        {"4,259,844 x 3", testimages::BmpClaiming(4259844, 3, 24, 111), false},
        {"4096 x 4064", testimages::BmpClaiming(4096, 4064, 24, 111), false},
        {"one column of the limit, the widest saved form", testimages::BmpClaiming(1, kMaxImagePixels, 24, 111), true},
        {"a row more", testimages::BmpClaiming(1, kMaxImagePixels + 1, 24, 111), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A size that no case claims makes it plain whether a refused load touched the bitmap.
        TBitmap bitmap(2, 3);
        TMemoryStream in;
        in.SetBytes(c.bytes);
        if (!c.loads) {
            int w = 0, h = 0;
            EXPECT_EQ(ImageHeaderSize(c.bytes.data(), c.bytes.size(), w, h), dsTooLarge);
            // The catch is written out because the message is checked along with the type;
            // reaching the line after the load is itself a failure.
            try {
                bitmap.LoadFromStream(in);
                ADD_FAILURE() << "loaded";
            } catch (const EInvalidGraphic& e) {
                EXPECT_STREQ(e.what(), "Bitmap image is too large");
            }
            EXPECT_EQ(bitmap.Width(), 2);  // as it was
            continue;
        }
        bitmap.LoadFromStream(in);
        TMemoryStream saved;
        bitmap.SaveToStream(saved);
        // The saved form must fit the bound used for reading files, and BmpFileBytes must predict
        // its length to the byte.
        EXPECT_LE(saved.Size(), kMaxImageFileBytes);
        EXPECT_EQ(saved.Size(), BmpFileBytes(bitmap.Width(), bitmap.Height()));
        TBitmap again;
        saved.SetPosition(0);
        again.LoadFromStream(saved);
        EXPECT_EQ(again.Width(), bitmap.Width());
        EXPECT_EQ(again.Height(), bitmap.Height());
    }
}

// A tiled fill: copies of the image from the origin on, in steps of its size, only inside the
// area, alpha blended.
TEST(ImageTilingTest, OnePatternFillCoversTheAreaOnly)
{
    // Four different pixels make any shift visible, and the fully transparent one at the bottom
    // right must let the white target show through.
    QImage tile(2, 2, QImage::Format_ARGB32);
    tile.setPixel(0, 0, qRgba(255, 0, 0, 255));
    tile.setPixel(1, 0, qRgba(0, 255, 0, 255));
    tile.setPixel(0, 1, qRgba(0, 0, 255, 255));
    tile.setPixel(1, 1, qRgba(0, 0, 0, 0));
    TGPImage image;
    image.SetImage(tile);
    TBitmap target(8, 6);
    // Right 6 and bottom 5 are exclusive, so the area is 5 wide and 4 high. Two whole tiles fill
    // columns 1 to 4, and the third is cut after its left column, which is why each filled row
    // ends in r or b at column 5.
    TGraphics(target.Canvas()).FillTiled(image, Rect(1, 1, 6, 5), {1, 1});
    const char* expected[] = {"wwwwwwww", "wrgrgrww", "wbwbwbww", "wrgrgrww", "wbwbwbww", "wwwwwwww"};
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) {
            const TColor c = target.Canvas().Pixel(x, y);
            // Any colour outside the four expected ones, such as a wrong blend, turns into a
            // question mark in the compared row.
            row += c == clRed ? 'r' : c == clLime ? 'g' : c == clBlue ? 'b' : c == clWhite ? 'w' : '?';
        }
        EXPECT_EQ(row, expected[y]) << y;
    }
}

TEST(BitmapFileTest, AutomaticTransparencyTakesTheBottomLeftColour)
{
    TBitmap bitmap(4, 4);
    bitmap.Canvas().Brush().SetColor(clLime);
    bitmap.Canvas().FillRect(Rect(0, 0, 4, 4));
    // Neither mark touches the bottom left pixel (0, 3), which stays lime and so supplies the
    // transparent colour.
    bitmap.Canvas().SetPixel(3, 0, clRed);
    bitmap.Canvas().SetPixel(1, 1, clBlue);
    bitmap.SetTransparentMode(tmAuto);
    bitmap.SetTransparent(true);
    EXPECT_EQ(bitmap.TransparentColor(), clLime);
    TBitmap target(4, 4);
    // Yellow does not occur in the source, so yellow after drawing means that the pixel was
    // skipped.
    target.Canvas().Brush().SetColor(clYellow);
    target.Canvas().FillRect(Rect(0, 0, 4, 4));
    bitmap.Draw(target.Canvas(), Rect(0, 0, 4, 4));
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clYellow);  // lime wherever it occurs
    EXPECT_EQ(target.Canvas().Pixel(2, 3), clYellow);
    EXPECT_EQ(target.Canvas().Pixel(3, 0), clRed);
    EXPECT_EQ(target.Canvas().Pixel(1, 1), clBlue);
    bitmap.SetTransparentColor(clRed);  // a fixed colour from now on
    EXPECT_EQ(bitmap.TransparentMode(), tmFixed);
}

} // namespace
