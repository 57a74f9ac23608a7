#pragma once
// Drawing neighbouring columns together. Neighbouring screen rows lie a
// whole row of pixels apart, so a column of pixels touches a new cache line
// on every row, and a tall column pushes out the lines that the next column
// is about to write again (the depth buffer's rows the same). The column
// fills therefore gather a run of neighbouring columns (ColumnRun) and draw
// it band by band (PaintInBands): the part of every column inside one band
// of screen rows, then the next band, so that the lines of a band are
// loaded once for the whole run.
//
// The picture is the same as column by column: the columns of one polygon
// never share a pixel or a depth, and a column's rows keep their order.

#include <algorithm>
#include <cstdint>

// The most columns in a run: 32 are one cache line of 16-bit pixels.
constexpr int32_t RunColumns = 32;

// Gathers up to RunColumns spans, in the order they come, and hands them to
// flush(spans, count) when it is full and when the fill calls flush().
template <typename Span, typename Flush>
class ColumnRun {
public:
    explicit ColumnRun(Flush flush) : flush_(flush) {}

    void add(const Span& span) {
        spans_[count_++] = span;
        if (count_ == RunColumns) flush();
    }

    void flush() {
        if (count_ > 0) flush_(spans_, count_);
        count_ = 0;
    }

private:
    Flush flush_;
    Span spans_[RunColumns];
    int32_t count_ = 0;
};

// Span: any column span with `top` and `bottom` (rows top .. bottom - 1).
// paint(span, from, to) paints the span's rows inside screen rows
// from .. to - 1. A band of 64 rows keeps a run's lines of the frame, the
// depth buffer and the texture columns in the first-level cache. Bands
// start at even rows, so that the two screen rows sharing a depth row fall
// in the same band.
template <typename Span, typename Paint>
void PaintInBands(const Span* spans, int32_t count, Paint&& paint) {
    constexpr int32_t Rows = 64;
    int32_t top = spans[0].top, bottom = spans[0].bottom;
    for (int32_t i = 1; i < count; ++i) {
        top = std::min(top, spans[i].top);
        bottom = std::max(bottom, spans[i].bottom);
    }
    for (int32_t from = top & ~1; from < bottom; from += Rows)
        for (int32_t i = 0; i < count; ++i) paint(spans[i], from, from + Rows);
}
