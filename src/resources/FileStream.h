#pragma once
// The stream over a file of the game's folders; names are the game's own
// Windows-style paths.

#include <cstdio>
#include <memory>

#include "platform/ReplacingFile.h"
#include "resources/Stream.h"

// Transfers go in pieces of this many bytes, then one piece of the rest.
constexpr int64_t StreamPieceSize = 16384;

class FileStream : public Stream {
public:
    FileStream() = default;
    FileStream(const std::string& name, int16_t mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Error 13 when already open, 14 when the file cannot be opened.
    // StreamWriting writes a file that replaces the named one when it is
    // closed (or creates it): until then, and for good when a write failed
    // or an error is on its way, the old file stays as it was. Any other
    // mode reads.
    void open(const std::string& name, int16_t mode) override;
    // For a stream writing: error 18 when the file cannot be put in place.
    void close() override;
    // Errors 15/16 (read) and 17/18 (write) for a stream in the wrong mode
    // or a failing full piece / remainder piece.
    int64_t read(void* buffer, int64_t size) override;
    int64_t write(const void* buffer, int64_t size) override;
    void seek(int64_t position) override;
    int64_t tell() override;
    int64_t length() override;

private:
    // Whether what was written may replace the old file.
    bool whole() const;

    std::FILE* file_ = nullptr;
    std::unique_ptr<platform::ReplacingFile> replacing_;  // while writing
    bool writeFailed_ = false;
    int uncaughtAtOpen_ = 0;
};

// 1 when the file can be opened for reading, else 0.
int exists(const std::string& name);
