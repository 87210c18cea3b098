#pragma once
// Byte streams of the class library: TStream (position, size, read, write, copy) and TMemoryStream
// (the bytes in memory, loaded from and saved to files). Short reads of ReadBuffer and failed file
// operations raise EReadError and EFOpenError / EFCreateError.
#include "platform/ui/Component.h"
#include "platform/ui/Exceptions.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace ui {

using TBytes = std::vector<uint8_t>;

class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Reads or writes up to count bytes at the position and moves it; the number done.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    // The new position, kept inside 0 .. Size().
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t Size() = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t p) { Seek(p, soBeginning); }
    // Exactly count bytes, or EReadError "Stream read error".
    void ReadBuffer(void* buffer, int64_t count);
    void WriteBuffer(const void* buffer, int64_t count);
    // Copies count bytes from source's position; count 0 copies the whole of source from its start.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
public:
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }

    void SetSize(int64_t size);
    void Clear();
    const TBytes& Bytes() const { return bytes_; }
    void SetBytes(TBytes bytes);  // position 0

    // The whole file (position 0). Only a regular file is read: anything else (a FIFO, a device,
    // a directory), a file that cannot be read or one larger than maxBytes raises EFOpenError and
    // leaves the stream as it was.
    void LoadFromFile(const std::string& fileName, int64_t maxBytes = std::numeric_limits<int64_t>::max());
    void SaveToFile(const std::string& fileName);
    // The whole of source from its start (position 0).
    void LoadFromStream(TStream& source);
    void SaveToStream(TStream& dest) { dest.WriteBuffer(bytes_.data(), Size()); }

private:
    TBytes bytes_;
    int64_t position_ = 0;
};

} // namespace ui
