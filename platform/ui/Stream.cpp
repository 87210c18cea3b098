/*
 * Builds exact-count transfers and copying on the virtual Read and Write, and implements a stream
 * over a byte vector. In the memory stream position_ stays between 0 and the vector's length,
 * which reading and writing rely on. Both loaders collect their bytes in a local vector first and
 * hand them over through SetBytes, so a failed read keeps the old contents.
 */
#include "platform/ui/Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    // A count of zero or less does nothing. On a short read the buffer may already be partly
    // filled when the exception leaves.
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count > 0 && Write(buffer, count) != count)
        throw EStreamError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    // Copies at most 65536 bytes at a time: 150000 bytes go as 65536, 65536 and 18928. An empty
    // source gives an empty chunk and the loop never runs.
    std::vector<uint8_t> chunk(static_cast<size_t>(std::min<int64_t>(count, 1 << 16)));
    int64_t done = 0;
    while (done < count) {
        const int64_t n = std::min<int64_t>(count - done, static_cast<int64_t>(chunk.size()));
        source.ReadBuffer(chunk.data(), n);
        WriteBuffer(chunk.data(), n);
        done += n;
    }
    return done;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    // Takes no more than is left: size 10, position 8 and count 5 read 2 bytes. A negative count
    // reads none.
    const int64_t n = std::clamp<int64_t>(Size() - position_, 0, std::max<int64_t>(count, 0));
    if (n > 0)
        std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    // Grows only by the part past the end: size 10, position 8 and count 5 overwrite 2 bytes and
    // make the size 13.
    if (position_ + count > Size())
        bytes_.resize(static_cast<size_t>(position_ + count));
    std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : Size();
    // A seek past the end stops at the end, so a later write cannot leave a gap.
    position_ = std::clamp<int64_t>(base + offset, 0, Size());
    return position_;
}

void TMemoryStream::SetSize(int64_t size)
{
    bytes_.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
    // Shrinking may cut off the place the position stood at; growing adds zero bytes and leaves it
    // alone.
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear()
{
    bytes_.clear();
    position_ = 0;
}

void TMemoryStream::SetBytes(TBytes bytes)
{
    bytes_ = std::move(bytes);
    position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName, int64_t maxBytes)
{
    const std::string failure = "Cannot open file \"" + fileName + "\"";
    // Non-blocking, so that opening a FIFO or a device returns at once; what was opened is then
    // judged by its descriptor, so nothing can be swapped in between a check and the open.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw EFOpenError(failure + ". " + std::strerror(errno));
    // Closes the descriptor on every way out, including the exceptions thrown below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw EFOpenError(failure + ". Not a regular file");
    if (st.st_size > maxBytes)
        throw EFOpenError(failure + ". File too large");
    // The file may grow while it is read: more than the bound is never taken.
    TBytes bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    std::vector<uint8_t> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EFOpenError(failure + ". " + std::strerror(errno));
        if (n == 0)
            break;
        // Subtracting from the bound avoids the overflow that adding to the size could cause when
        // maxBytes is the largest value. With a bound of 100 and 90 bytes held, 10 more pass and
        // 11 raise.
        if (static_cast<int64_t>(bytes.size()) > maxBytes - n)
            throw EFOpenError(failure + ". File too large");
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    SetBytes(std::move(bytes));
}

void TMemoryStream::SaveToFile(const std::string& fileName)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char*>(bytes_.data()), Size()))
        throw EFCreateError("Cannot create file \"" + fileName + "\"");
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    // Filled apart from bytes_, so a source that is this very stream works too.
    TBytes bytes(static_cast<size_t>(source.Size()));
    source.SetPosition(0);
    source.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    SetBytes(std::move(bytes));
}

} // namespace ui
