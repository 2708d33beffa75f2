// The four ways that a figure can face, by index; 0 faces nowhere.
#pragma once

#include "core/math/CGameCommon.h"

namespace lodestep {

constexpr int kFaceForward = 1;
constexpr int kFaceLeft = 3;  // this and the next are all that monsters and birds have
constexpr int kFaceCount = 5;

// Zero for an index that names no face.
inline const Vector3& FaceVector(int face) {
    return CGameCommon::g_faceDirectList[face > 0 && face < kFaceCount ? face : 0];
}

// Among the faces from `first` on. A tie keeps the lower index, and 0 means that none points
// that way at all.
inline int NearestFace(const Vector3& direction, int first = kFaceForward) {
    int nearest = 0;
    float best = 0;
    for (int face = first; face < kFaceCount; ++face) {
        const float alignment = Dot(FaceVector(face), direction);
        if (alignment > best) {
            best = alignment;
            nearest = face;
        }
    }
    return nearest;
}

}  // namespace lodestep
