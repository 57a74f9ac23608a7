#pragma once
// The projection walls and doors share: their two endpoints taken into
// camera space, the nearer part cut off at the near distance (the texture
// columns shrink with it), and both endpoints projected to screen columns.

#include <cstdint>

#include "graphics/Polygon.h"
#include "render/ViewState.h"

struct ProjectedEdge {
    int32_t depth0, depth1;
    int32_t scale0, scale1;  // P / depth
    int32_t x0, x1;          // screen columns
    int32_t u0, u1;          // texture columns
};

// Projects the edge from (x0, z0) to (x1, z1) with texture columns 0 ..
// lastColumn. False when both endpoints lie at or nearer than the near
// distance.
bool ProjectEdge(const ViewState& view, int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t lastColumn,
                 ProjectedEdge& edge);

// The part of the edge between the close distance and the near distance
// that ProjectEdge cut off, projected the same way, in the same order: it
// fills what a wall seen at a slant right beside the camera shows nearer
// than the near distance. False when nothing was cut off, or nothing of
// the cut part lies beyond the close distance.
bool ProjectNearPart(const ViewState& view, int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t lastColumn,
                     int32_t closeDistance, ProjectedEdge& edge);

// The four vertices of an upright quad standing on a projected edge: top
// of endpoint 0, top of endpoint 1, bottom of endpoint 1, bottom of
// endpoint 0, with the depths given.
void EdgeQuad(const ViewState& view, const ProjectedEdge& edge, int32_t topY, int32_t bottomY, int32_t depth0,
              int32_t depth1, PolygonVertex* vertices);
