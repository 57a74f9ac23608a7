#include "resources/FileStream.h"

#include <exception>

#include "platform/Paths.h"
#include "startup/Messages.h"

namespace {

// One transfer of the piecewise scheme: the full pieces, then the rest.
// moveOnce moves up to n bytes at an offset and returns how many it moved;
// failed() tells a real failure from the end of the data.
template <typename Move, typename Failed>
int64_t TransferInPieces(int64_t size, int pieceError, int restError, Move moveOnce, Failed failed) {
    int64_t pieces = size / StreamPieceSize;
    int64_t rest = size - pieces * StreamPieceSize;
    int64_t moved = 0;
    for (int64_t i = 0; i <= pieces; ++i) {
        int64_t n = i < pieces ? StreamPieceSize : rest;
        if (n > 0) moved += moveOnce(i * StreamPieceSize, n);  // an empty piece moves nothing
        if (failed()) RaiseError("%s", MessageText(i < pieces ? pieceError : restError));
    }
    return moved;
}

}  // namespace

FileStream::FileStream(const std::string& name, int16_t mode) { open(name, mode); }

// A stream that goes without being closed puts what it wrote in place
// unless that is incomplete; it cannot raise, so a failure is logged.
FileStream::~FileStream() {
    if (replacing_ == nullptr) {
        if (mode_ != StreamClosed) close();
    } else if (whole() && !replacing_->commit()) {
        LogError("%s %s", MessageText(18) + 1, platform::NativePath(name_).c_str());
    }
}

void FileStream::open(const std::string& name, int16_t mode) {
    if (mode_ != StreamClosed) RaiseError("%s", MessageText(13));
    if (mode == StreamWriting) {
        replacing_ = std::make_unique<platform::ReplacingFile>(platform::NativePath(name));
        file_ = replacing_->file();
        if (file_ == nullptr) replacing_.reset();
    } else {
        file_ = platform::OpenPath(name, "rb");
    }
    if (file_ == nullptr) RaiseError(MessageText(14), platform::NativePath(name).c_str());
    writeFailed_ = false;
    uncaughtAtOpen_ = std::uncaught_exceptions();
    std::setvbuf(file_, nullptr, _IONBF, 0);  // every transfer goes straight to the file
    name_ = name;
    mode_ = mode == StreamWriting ? StreamWriting : StreamReading;
}

void FileStream::close() {
    if (replacing_ != nullptr) {
        const bool keep = whole();
        const bool placed = keep && replacing_->commit();
        replacing_.reset();  // drops what was not placed
        file_ = nullptr;
        mode_ = StreamClosed;
        if (keep && !placed) RaiseError("%s", MessageText(18));
        return;
    }
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    mode_ = StreamClosed;
}

bool FileStream::whole() const { return !writeFailed_ && std::uncaught_exceptions() <= uncaughtAtOpen_; }

int64_t FileStream::read(void* buffer, int64_t size) {
    if (mode_ != StreamReading || size < 0) RaiseError("%s", MessageText(15));
    auto* bytes = static_cast<uint8_t*>(buffer);
    return TransferInPieces(
        size, 15, 16,
        [&](int64_t at, int64_t n) {
            return static_cast<int64_t>(std::fread(bytes + at, 1, static_cast<size_t>(n), file_));
        },
        [&] { return std::ferror(file_) != 0; });
}

int64_t FileStream::write(const void* buffer, int64_t size) {
    if (mode_ != StreamWriting || size < 0) RaiseError("%s", MessageText(17));
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    int64_t lastPiece = 0;
    int64_t lastMoved = 0;
    return TransferInPieces(
        size, 17, 18,
        [&](int64_t at, int64_t n) {
            lastPiece = n;
            lastMoved = static_cast<int64_t>(std::fwrite(bytes + at, 1, static_cast<size_t>(n), file_));
            return lastMoved;
        },
        [&] {
            writeFailed_ = writeFailed_ || lastMoved != lastPiece || std::ferror(file_) != 0;
            return writeFailed_;
        });
}

// A closed stream has no position: seeking it does nothing and it reports 0.
void FileStream::seek(int64_t position) {
    if (file_ != nullptr) std::fseek(file_, static_cast<long>(position), SEEK_SET);
}

int64_t FileStream::tell() { return file_ != nullptr ? std::ftell(file_) : 0; }

int64_t FileStream::length() {
    if (file_ == nullptr) return 0;
    long here = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    long end = std::ftell(file_);
    std::fseek(file_, here, SEEK_SET);
    return end;
}

int exists(const std::string& name) {
    std::FILE* file = platform::OpenPath(name, "r");
    if (file == nullptr) return 0;
    std::fclose(file);
    return 1;
}
