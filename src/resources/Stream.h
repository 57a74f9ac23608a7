#pragma once
// A binary stream the game reads and writes its files through. Every
// operation raises the catalogue's file errors itself, so callers never
// test results.

#include <cstdint>
#include <string>

enum StreamMode : int16_t { StreamClosed = 0, StreamReading = 1, StreamWriting = 2 };

class Stream {
public:
    virtual ~Stream() = default;
    virtual void open(const std::string& name, int16_t mode) = 0;
    virtual void close() = 0;
    // Both return the number of bytes actually moved; a read that meets the
    // end of the data early leaves the rest of the buffer as it was.
    virtual int64_t read(void* buffer, int64_t size) = 0;
    virtual int64_t write(const void* buffer, int64_t size) = 0;
    virtual void seek(int64_t position) = 0;
    virtual int64_t tell() = 0;
    virtual int64_t length() = 0;

    int16_t mode() const { return mode_; }
    // The name the stream was opened with, for failure texts.
    const std::string& name() const { return name_; }

protected:
    int16_t mode_ = StreamClosed;
    std::string name_;
};
