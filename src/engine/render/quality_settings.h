#pragma once

namespace wm {

/// What one quality level spends on a picture of the world. The GUI is drawn the same at every level.
struct QualityLevel {
    /// The world is drawn at this share of the screen's width and height, then stretched over it.
    float renderScale = 1;

    /// Samples per pixel where the screen has none of its own; 1 leaves edges rough.
    int antiAliasing = 4;
    bool shadows = true;

    /// The share of particles that emitters make.
    float particleDensity = 1;

    /// The share of the scene's fog distance that is seen; the fog closes in with it.
    float drawDistance = 1;
};

/// The quality of the world's picture, from level 0, the cheapest, to `kHighestLevel`. It takes effect at the
/// next frame.
namespace QualitySettings {

inline constexpr int kLowestLevel = 0;
inline constexpr int kHighestLevel = 5;

/// A level out of range is taken as the nearest one.
void SetQualityLevel(int level);
int GetQualityLevel();

/// The settings of the level in use.
const QualityLevel& Current();

}  // namespace QualitySettings

}  // namespace wm
