/*
 * Decodes an image held in memory to 32-bit ARGB, or reports just its format or header size. Each
 * request builds a short-lived Reader that settles the format from the content once, while Qt's
 * messages are muted. Limits apply in stages: the byte count before the content is examined, the
 * header's pixel count before decoding, an allocation limit during it and the real pixel count
 * afterwards. Problems come back as a status.
 */
#include "platform/ui/ImageDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <climits>

namespace ui {

namespace {

// Qt's reader refuses allocations beyond this many megabytes (the pixel bound with room for the
// reader's own conversions).
constexpr int kReaderAllocationLimitMb = int(kMaxImagePixels * 4 * 2 / (1024 * 1024));

// Content in a format outside this list counts as unknown, even if Qt has a plugin that reads it.
constexpr std::array<const char*, 6> kFormats = {"png", "bmp", "jpeg", "gif", "ico", "tiff"};

// A reader over the bytes (not copied; they must outlive it), with its format fixed from the content
// when it is one of ours.
class Reader {
public:
    // The length is capped because it is converted to a signed type; data that long is refused as
    // too large anyway.
    Reader(const uint8_t* data, size_t size)
        : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                         static_cast<qsizetype>(std::min<size_t>(size, INT_MAX)))),
          buffer_(&bytes_)
    {
        buffer_.open(QIODevice::ReadOnly);
        tooLarge_ = size > size_t(kMaxImageFileBytes);
        // The reader gets no device in these cases, so Size must report them before it touches the
        // reader.
        if (size == 0 || tooLarge_)
            return;
        const QByteArray found = QImageReader::imageFormat(&buffer_);
        for (const char* name : kFormats)
            if (found == name)
                format_ = name;
        buffer_.seek(0);
        reader_.setDevice(&buffer_);
        reader_.setFormat(QByteArray(format_.c_str()));
        // With detection off, the reader uses just the handler named above and does not try
        // others.
        reader_.setDecideFormatFromContent(false);
        reader_.setAutoTransform(false);
        reader_.setAllocationLimit(kReaderAllocationLimitMb);
    }

    const std::string& Format() const { return format_; }

    TDecodeStatus Size(int& width, int& height)
    {
        width = height = 0;
        if (tooLarge_)
            return dsTooLarge;
        if (format_.empty())
            return dsUnknownFormat;
        const QSize s = reader_.size();
        if (!s.isValid() || s.isEmpty())
            return dsInvalid;
        // Multiplied in 64 bits: 65536 by 65536 would overflow an int and could slip under the
        // limit.
        if (int64_t(s.width()) * s.height() > kMaxImagePixels)
            return dsTooLarge;
        width = s.width();
        height = s.height();
        return dsOk;
    }

    TDecodeStatus Read(QImage& out)
    {
        int w = 0, h = 0;
        // Some readers (JPEG, GIF) give no size before reading: the allocation limit bounds them.
        TDecodeStatus status = Size(w, h);
        // dsInvalid passes on purpose, since it may only mean that the header gave no size.
        if (status == dsTooLarge || status == dsUnknownFormat)
            return status;
        QImage image;
        if (!reader_.read(&image) || image.isNull())
            return dsInvalid;
        // Checked again on the real image, as the header may have given no size or a different
        // one.
        if (int64_t(image.width()) * image.height() > kMaxImagePixels)
            return dsTooLarge;
        out = image.convertToFormat(QImage::Format_ARGB32);
        return out.isNull() ? dsInvalid : dsOk;
    }

private:
    // Declaration order matters: the buffer points at the bytes and the reader at the buffer, so
    // each is built after, and destroyed before, what it uses.
    QByteArray bytes_;
    QBuffer buffer_;
    QImageReader reader_;
    std::string format_;
    bool tooLarge_ = false;
};

// Broken files are expected input: the readers' complaints about them are not shown.
class QuietReaders {
public:
    // Installing returns the previous handler, which the destructor puts back on every way out of
    // the scope.
    QuietReaders() : previous_(qInstallMessageHandler(&Drop)) {}
    ~QuietReaders() { qInstallMessageHandler(previous_); }
    QuietReaders(const QuietReaders&) = delete;
    QuietReaders& operator=(const QuietReaders&) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
};

} // namespace

// A default image owns a null QImage, so the accessors dereference without a check. A moved-from
// object owns none and must be assigned to before further use.
TGPImage::TGPImage() : image_(std::make_unique<QImage>()) {}
TGPImage::~TGPImage() = default;
TGPImage::TGPImage(TGPImage&&) noexcept = default;
TGPImage& TGPImage::operator=(TGPImage&&) noexcept = default;

bool TGPImage::IsNull() const { return image_->isNull(); }
int TGPImage::Width() const { return image_->width(); }
int TGPImage::Height() const { return image_->height(); }

TArgb TGPImage::Pixel(int x, int y) const
{
    // Points outside give 0, the same value as a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return image_->pixel(x, y);
}

const QImage& TGPImage::Image() const { return *image_; }

void TGPImage::SetImage(const QImage& image)
{
    *image_ = image.convertToFormat(QImage::Format_ARGB32);
}

std::string ImageFormatName(const uint8_t* data, size_t size)
{
    QuietReaders quiet;
    // The name is copied into the result before the temporary reader that owns it goes away.
    return Reader(data, size).Format();
}

TDecodeStatus ImageHeaderSize(const uint8_t* data, size_t size, int& width, int& height)
{
    QuietReaders quiet;
    return Reader(data, size).Size(width, height);
}

namespace {
std::atomic<uint64_t> decodes{0};
}

uint64_t ImageDecodeCount() { return decodes.load(); }

TDecodeStatus DecodeImage(const uint8_t* data, size_t size, TGPImage& image)
{
    // Counts attempts, including those that fail; the counter is atomic, so threads can add to it
    // at once.
    ++decodes;
    // Emptied first, so after a failure the caller holds a null image and not the previous
    // picture.
    image = TGPImage();
    QuietReaders quiet;
    QImage decoded;
    const TDecodeStatus status = Reader(data, size).Read(decoded);
    if (status == dsOk)
        image.SetImage(decoded);
    return status;
}

} // namespace ui
