#pragma once
// Shared by the resources tests: a clean resources state per test, a
// folder for files, and the text of an expected failure.

#include <string>

#include "resources/ResourcesState.h"
#include "resources/StoredResources.h"
#include "startup/Messages.h"
#include "support/TestSupport.h"

namespace zttest {

class ResourcesTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        resources.reset();
    }
    // Every block a test takes from the game allocator is given back.
    void TearDown() override { EXPECT_EQ(resources.liveBlocks, 0); }

    std::string WriteBytes(const std::string& name, const Bytes& bytes) {
        std::string path = folder.folder() + name;
        WriteFile(path, std::string(bytes.begin(), bytes.end()));
        return path;
    }

    TempDir folder;
};

// The text a game failure carries, or "(no failure)".
template <typename Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const GameError& error) {
        return error.text;
    }
    return "(no failure)";
}

}  // namespace zttest
