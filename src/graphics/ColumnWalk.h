#pragma once
// The outline walk of the wall and sprite fills: a polygon is drawn column
// by column between two edge chains that start at its leftmost vertex.
// Chain A walks the vertex list forwards and gives each column's top, its
// texture column and the texture row at the top; chain B walks backwards and
// gives the bottom and the texture row there. A reversed outline swaps the
// two directions.

#include <algorithm>
#include <cstdint>

#include "graphics/Polygon.h"

// One column handed to the drawing: values in 16.16 fixed point.
struct PolygonColumn {
    int32_t x;
    int32_t topY, u, topV;  // chain A
    int32_t bottomY, bottomV;  // chain B
    int32_t depth;             // whole units
};

class EdgeChain {
public:
    EdgeChain(const PolygonVertex* vertices, const TexCoord* texCoords, int32_t count, int32_t start, int32_t step)
        : vertices_(vertices), texCoords_(texCoords), count_(count), vertex_(start), step_(step) {}

    bool exhausted() const { return columns_ <= 0; }
    int32_t columnsLeft() const { return columns_; }
    int32_t vertex() const { return vertex_; }

    // Moves on to the next edge that changes x: the values restart at the
    // edge's first vertex and step towards its last one, column by column.
    void moveOn() {
        int32_t i = vertex_, j = next(i);
        for (int32_t skipped = 0; vertices_[j].x == vertices_[i].x && skipped < count_; ++skipped) {
            i = j;
            j = next(i);
        }
        columns_ = vertices_[j].x - vertices_[i].x;
        y_ = Start(vertices_[i].y, vertices_[j].y, dy_);
        u_ = Start(texCoords_[i].u, texCoords_[j].u, du_);
        v_ = Start(texCoords_[i].v, texCoords_[j].v, dv_);
        vertex_ = j;
    }

    // Advances by `columns` columns.
    void advance(int32_t columns) {
        columns_ -= columns;
        y_ += columns * dy_;
        u_ += columns * du_;
        v_ += columns * dv_;
    }

    int32_t y() const { return y_; }
    int32_t u() const { return u_; }
    int32_t v() const { return v_; }

private:
    int32_t next(int32_t i) const { return step_ > 0 ? (i + 1 == count_ ? 0 : i + 1) : (i == 0 ? count_ - 1 : i - 1); }

    // The 16.16 value at the edge's start and its step per column.
    int32_t Start(int32_t from, int32_t to, int32_t& increment) const {
        increment = columns_ != 0 ? static_cast<int32_t>((int64_t{to} - from) * 65536 / columns_) : 0;
        return from * 65536;
    }

    const PolygonVertex* vertices_;
    const TexCoord* texCoords_;
    int32_t count_;
    int32_t vertex_;
    int32_t step_;
    int32_t columns_ = 0;
    int32_t y_ = 0, u_ = 0, v_ = 0;
    int32_t dy_ = 0, du_ = 0, dv_ = 0;
};

// Walks the columns from the leftmost vertex to `lastX` (at most the
// rightmost vertex's) and hands those at
// or right of `firstX` to `draw`. The depth starts at the leftmost vertex
// and follows chain B: each time chain B moves on, the depth steps from the
// current column's value to the depth at the end of chain B's new edge.
// (With one edge per chain, as the view's walls and sprites have, this is
// the straight line from the leftmost vertex's depth to the depth at the
// end of the bottom edge.)
template <typename Draw>
void WalkColumns(const PolygonVertex* vertices, const TexCoord* texCoords, int32_t count, int32_t leftmost,
                 bool reversed, int32_t firstX, int32_t lastX, Draw&& draw) {
    EdgeChain a(vertices, texCoords, count, leftmost, reversed ? -1 : 1);
    EdgeChain b(vertices, texCoords, count, leftmost, reversed ? 1 : -1);
    // Depths reach past what 16.16 holds in 32 bits.
    int64_t z = int64_t{vertices[leftmost].z} * 65536, dz = 0;
    int32_t rightmost = vertices[0].x;
    for (int32_t i = 1; i < count; ++i) rightmost = std::max(rightmost, vertices[i].x);
    for (int32_t x = vertices[leftmost].x; x <= lastX;) {
        if (a.exhausted() && x < rightmost) a.moveOn();
        if (b.exhausted() && x < rightmost) {
            b.moveOn();
            const int64_t rise = int64_t{vertices[b.vertex()].z} * 65536 - z;
            dz = b.columnsLeft() != 0 ? rise / b.columnsLeft() : 0;
        }
        int32_t columns = 1;
        if (x >= firstX)
            draw(PolygonColumn{x, a.y(), a.u(), a.v(), b.y(), b.v(), static_cast<int32_t>(z >> 16)});
        else  // columns left of the clip rectangle are passed over edge by edge
            columns = std::max(1, std::min({firstX - x, a.columnsLeft(), b.columnsLeft()}));
        a.advance(columns);
        b.advance(columns);
        z += columns * dz;
        x += columns;
    }
}
