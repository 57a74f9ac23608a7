// The order in which the face tree draws: a wall at constant x splits by x,
// a floor or ceiling by height (y, growing downward), a door or sprite by
// its depth key; what lies on the camera's side of a splitter is drawn
// after it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTest.h"
#include "render/Face.h"
#include "render/FaceTree.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

// A face that only notes its name when drawn; the test owns it.
class NamedFace : public Face {
public:
    NamedFace(char name, int32_t faceClass, std::string& drawn)
        : Face(0, faceClass, FaceVisible), name_(name), drawn_(drawn) {}
    FaceExtent Extent() const override { return {0, 0}; }
    void Draw(const ViewState&) override { drawn_ += name_; }
    void ProjectFace(const ViewState&) override {}
    int32_t IsTemporary() const override { return 0; }

private:
    char name_;
    std::string& drawn_;
};

class FaceTreeOrder : public HeadlessTest {
protected:
    // A face of the class whose splitting value is `value`: its x for class
    // 0, its y for class 2, its depth key for class 3.
    NamedFace& Add(char name, int32_t faceClass, int32_t value) {
        faces.push_back(std::make_unique<NamedFace>(name, faceClass, drawn));
        NamedFace& face = *faces.back();
        if (faceClass == FaceConstantX) face.centreX = value;
        if (faceClass == FaceHorizontal) face.centreY = value;
        if (faceClass == FaceDepthSorted) face.depthKey = value;
        return face;
    }
    // The names in drawing order after inserting the faces in turn, with
    // the camera at (x, y, 0).
    std::string DrawingOrder(int32_t cameraX, int32_t cameraY) {
        FaceTree tree;
        tree.start(cameraX, cameraY, 0);
        for (const auto& face : faces) EXPECT_TRUE(tree.InsertFace(face.get()));
        drawn.clear();
        tree.drawingWalk(ViewFrom(cameraX, cameraY, 0, 0));
        tree.release();
        faces.clear();
        return drawn;
    }

    std::string drawn;
    std::vector<std::unique_ptr<NamedFace>> faces;
};

TEST_F(FaceTreeOrder, EachClassSplitsOnItsOwnValueAndDrawsTheCamerasSideLast) {
    struct Case {
        const char* what;
        int32_t faceClass;
        int32_t splitter;  // the first face's value (the root)
        int32_t other;     // the second face's value
        int32_t cameraX, cameraY;
        const char* order;  // root "r", second face "f"
    };
    const Case cases[] = {
        {"x: both west of the wall", FaceConstantX, 1000, 500, 0, 0, "rf"},
        {"x: the face east, the camera west", FaceConstantX, 1000, 1500, 0, 0, "fr"},
        {"x: the face at the wall's x counts as east", FaceConstantX, 1000, 1000, 0, 0, "fr"},
        {"x: the camera east, the face west", FaceConstantX, 1000, 500, 2000, 0, "fr"},
        {"x: both east", FaceConstantX, 1000, 1500, 2000, 0, "rf"},
        {"x: the camera at the wall's x counts as east", FaceConstantX, 1000, 1000, 1000, 0, "rf"},
        {"y: a floor under a ceiling, the eye between", FaceHorizontal, -1000, 0, 0, -100, "rf"},
        {"y: a higher ceiling, the eye below both", FaceHorizontal, -1000, -2000, 0, -100, "fr"},
        {"y: a floor under a raised floor, the eye above both", FaceHorizontal, 0, 200, 0, -300, "fr"},
        {"y: a ceiling over a floor, the eye above both", FaceHorizontal, 0, -200, 0, -300, "rf"},
        {"y: the same height, the eye above", FaceHorizontal, 0, 0, 0, -300, "fr"},
        {"y: an eye level with the splitter sides with larger y", FaceHorizontal, 0, -200, 0, 0, "fr"},
        {"key: nearer", FaceDepthSorted, 500, 300, 0, 0, "rf"},
        {"key: the same", FaceDepthSorted, 500, 500, 0, 0, "rf"},
        {"key: farther", FaceDepthSorted, 500, 501, 0, 0, "fr"},
        {"key: the camera does not matter", FaceDepthSorted, 500, 501, -9000, 9000, "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Add('r', c.faceClass, c.splitter);
        Add('f', c.faceClass, c.other);
        EXPECT_EQ(DrawingOrder(c.cameraX, c.cameraY), c.order);
    }
}

TEST_F(FaceTreeOrder, DepthKeysAreDrawnFarthestFirstWhateverTheOrderOfInsertion) {
    const std::vector<std::vector<int32_t>> insertions = {
        {500, 800, 300, 900, 100, 650}, {100, 300, 500, 650, 800, 900}, {900, 800, 650, 500, 300, 100}};
    for (const auto& keys : insertions) {
        for (int32_t key : keys) Add(static_cast<char>('0' + key / 100), FaceDepthSorted, key);
        EXPECT_EQ(DrawingOrder(0, 0), "986531");
    }
}

}  // namespace
}  // namespace zttest
