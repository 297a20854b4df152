#pragma once

namespace engine {

// The nine anchor points used to align text inside its rect and children inside a layout group.
enum class UiAlignment {
    upperLeft, upperCenter, upperRight,
    middleLeft, middleCenter, middleRight,
    lowerLeft, lowerCenter, lowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float horizontalFactor(UiAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 upper, 0.5 middle, 0 lower (y grows upwards).
inline float verticalFactor(UiAlignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
