/*
 * Projects wall and door edges for the renderer. ProjectEdge clips the part of an edge nearer than
 * the near distance and narrows its texture columns to match. ProjectNearPart recovers the clipped
 * piece between a close distance and the near distance, and EdgeQuad turns either result into four
 * screen vertices. Both projectors take the endpoints into camera space through the view and give
 * cut points as 16-bit fractions of the way from endpoint 0 to endpoint 1. The ProjectedEdge they
 * fill keeps that endpoint order in its depths, scales, screen columns and texture columns.
 */
#include "render/EdgeProjection.h"

#include <algorithm>

namespace {

// The 16-bit fraction of the way from depth a to depth b where the near
// distance lies.
int64_t NearFraction(int32_t nearDistance, int32_t a, int32_t b) {
    // Shifting before the divide keeps 16 fraction bits; callers only ask when a and b lie on
    // opposite sides of the distance, so b - a is never zero. Example: distance 10, a 4, b 16
    // gives (6 << 16) / 12 = 32768, one half.
    return (int64_t{nearDistance - a} << 16) / (b - a);
}

int32_t Along(int32_t from, int32_t to, int64_t fraction) {
    // The difference is widened to 64 bits before it is multiplied by the fraction, so long edges
    // cannot overflow.
    return from + static_cast<int32_t>(((int64_t{to} - from) * fraction) >> 16);
}

}  // namespace

bool ProjectEdge(const ViewState& view, int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t lastColumn,
                 ProjectedEdge& edge) {
    const int32_t n = view.nearDistance;
    const CameraPoint p0 = view.toCamera(x0, z0), p1 = view.toCamera(x1, z1);
    int32_t d0 = p0.depth, d1 = p1.depth, l0 = p0.lateral, l1 = p1.lateral;
    // Both endpoints are at or nearer than the near distance, so nothing of the edge is shown.
    if (d0 <= n && d1 <= n) return false;
    int32_t u0 = 0, u1 = lastColumn;
    // At most one endpoint can be nearer than n here. Endpoint 0's lateral moves to the crossing
    // point, and its texture column starts at the same share of lastColumn: f = 32768 with
    // lastColumn 63 gives u0 = 31.
    if (d0 < n) {
        const int64_t f = NearFraction(n, d0, d1);
        l0 = Along(l0, l1, f);
        u0 = static_cast<int32_t>((u1 * f) >> 16);
        d0 = n;
    } else if (d1 < n) {
        // Endpoint 1 is cut instead: column 0 stays, and u1 shrinks to the crossing's share of
        // lastColumn.
        const int64_t f = NearFraction(n, d0, d1);
        l1 = Along(l0, l1, f);
        u1 = static_cast<int32_t>((u1 * f) >> 16);
        d1 = n;
    }
    // Both depths are now at least n, since an endpoint nearer than n was moved to n.
    edge.depth0 = d0;
    edge.depth1 = d1;
    edge.scale0 = view.scaleAt(d0);
    edge.scale1 = view.scaleAt(d1);
    edge.x0 = view.screenX(edge.scale0, l0);
    edge.x1 = view.screenX(edge.scale1, l1);
    edge.u0 = u0;
    edge.u1 = u1;
    return true;
}

bool ProjectNearPart(const ViewState& view, int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t lastColumn,
                     int32_t closeDistance, ProjectedEdge& edge) {
    const int32_t n = view.nearDistance;
    const CameraPoint p0 = view.toCamera(x0, z0), p1 = view.toCamera(x1, z1);
    const int32_t d0 = p0.depth, d1 = p1.depth;
    // Only an edge with one end nearer and one end farther than n has a cut part, and only a cut
    // part reaching past closeDistance is drawn. For example, d0 = 2, d1 = 40, n = 10 and
    // closeDistance = 5 pass.
    if ((d0 <= n && d1 <= n) || (d0 >= n && d1 >= n) || std::max(d0, d1) <= closeDistance) return false;
    // Fractions of the way from endpoint 0 to endpoint 1: where the cut
    // was, and where the close distance (or the nearer endpoint) lies.
    const int64_t atNear = NearFraction(n, d0, d1);
    const int32_t nearer = std::min(d0, d1);
    // When the nearer endpoint already lies beyond closeDistance, the piece runs from that
    // endpoint: fraction 0 for endpoint 0, 65536 for endpoint 1. In the example above, (3 << 16) /
    // 38 = 5173, and atNear is (8 << 16) / 38 = 13797.
    const int64_t atClose = nearer >= closeDistance ? (d0 < d1 ? 0 : 65536) : NearFraction(closeDistance, d0, d1);
    // Sorting the two fractions keeps the texture and lateral order from endpoint 0 to endpoint 1,
    // whichever endpoint is nearer.
    const int64_t from = std::min(atNear, atClose), to = std::max(atNear, atClose);
    // The depths follow the same order: when endpoint 0 is nearer, depth0 is the close end and
    // depth1 the near distance; otherwise it is the other way round.
    edge.depth0 = d0 < d1 ? std::max(nearer, closeDistance) : n;
    edge.depth1 = d0 < d1 ? n : std::max(nearer, closeDistance);
    edge.scale0 = view.scaleAt(edge.depth0);
    edge.scale1 = view.scaleAt(edge.depth1);
    edge.x0 = view.screenX(edge.scale0, Along(p0.lateral, p1.lateral, from));
    edge.x1 = view.screenX(edge.scale1, Along(p0.lateral, p1.lateral, to));
    // Texture columns cover only the piece. In the example with lastColumn 63, (63 * 5173) >> 16 =
    // 4 and (63 * 13797) >> 16 = 13.
    edge.u0 = static_cast<int32_t>((lastColumn * from) >> 16);
    edge.u1 = static_cast<int32_t>((lastColumn * to) >> 16);
    return true;
}

void EdgeQuad(const ViewState& view, const ProjectedEdge& edge, int32_t topY, int32_t bottomY, int32_t depth0,
              int32_t depth1, PolygonVertex* vertices) {
    // Heights are made relative to the eye before screenY scales them by each end's own scale.
    const int32_t top = topY - view.cameraY, bottom = bottomY - view.cameraY;
    vertices[0] = PolygonVertex{edge.x0, view.screenY(edge.scale0, top), depth0};
    vertices[1] = PolygonVertex{edge.x1, view.screenY(edge.scale1, top), depth1};
    vertices[2] = PolygonVertex{edge.x1, view.screenY(edge.scale1, bottom), depth1};
    vertices[3] = PolygonVertex{edge.x0, view.screenY(edge.scale0, bottom), depth0};
}
