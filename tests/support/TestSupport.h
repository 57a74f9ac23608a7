#pragma once
// Shared by the tests: a fresh headless machine and game state per test,
// temporary folders that disappear afterwards, and a choice of vector width
// for the drawing code.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/WideVectors.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zttest {

// A temporary folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The folder as a string with a trailing '/'.
    std::string folder() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& content);
std::string ReadFile(const std::filesystem::path& path);
// The names of what a folder holds, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Installs a new headless platform, resets the process-wide game state and
// hands the platform to the test.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    platform::HeadlessPlatform& machine() { return *machine_; }

private:
    platform::HeadlessPlatform* machine_ = nullptr;
};

// Resets every subsystem's process-wide state to its start-of-run values.
void ResetGameState();

// The drawing code takes 256-bit (wide) or 128-bit vectors while this
// lives, then what the processor offers again.
struct WideVectorsFor {
    explicit WideVectorsFor(bool wide) { SetWideVectors(wide); }
    ~WideVectorsFor() { SetWideVectors(ProcessorHasWideVectors()); }
    WideVectorsFor(const WideVectorsFor&) = delete;
    WideVectorsFor& operator=(const WideVectorsFor&) = delete;
};

}  // namespace zttest
