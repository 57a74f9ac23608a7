#pragma once
// The order in which the column fills draw their spans. Neighbouring screen
// rows lie a whole row of pixels apart, so a column of pixels touches a new
// cache line on every row, and a tall column pushes out the lines that the
// next column is about to write again (the depth buffer's rows the same).
// The fills therefore gather a run of neighbouring columns and draw it band
// by band: the part of every column inside one band of screen rows, then the
// next band, so that the lines of a band are loaded once for the whole run.
//
// The picture is the same as column by column: the columns of one polygon
// never share a pixel or a depth, and a column's rows keep their order.

#include <algorithm>
#include <cstdint>

// Span: any column span with `top` and `bottom` (rows top .. bottom - 1).
// Draw: draw(span, from, to) draws the span's rows inside screen rows
// from .. to - 1.
template <typename Span, typename Draw>
class ColumnBands {
public:
    // 32 columns are one cache line of 16-bit pixels; a band of 64 rows
    // keeps the run's lines of the frame, the depth buffer and the texture
    // columns in the first-level cache. Bands start at even rows, so that
    // the two screen rows sharing a depth row fall in the same band.
    static constexpr int32_t Columns = 32;
    static constexpr int32_t Rows = 64;

    explicit ColumnBands(Draw draw) : draw_(draw) {}

    void add(const Span& span) {
        spans_[count_++] = span;
        if (count_ == Columns) flush();
    }

    // Draws the gathered columns; the fill calls it once more at its end.
    void flush() {
        if (count_ == 0) return;
        int32_t top = spans_[0].top, bottom = spans_[0].bottom;
        for (int32_t i = 1; i < count_; ++i) {
            top = std::min(top, spans_[i].top);
            bottom = std::max(bottom, spans_[i].bottom);
        }
        for (int32_t from = top & ~1; from < bottom; from += Rows)
            for (int32_t i = 0; i < count_; ++i) draw_(spans_[i], from, from + Rows);
        count_ = 0;
    }

private:
    Draw draw_;
    Span spans_[Columns];
    int32_t count_ = 0;
};
