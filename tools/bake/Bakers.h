#pragma once

#include "bake/Job.h"

namespace bake {

/// Bakes the job's source with the baker for its kind.
void bakeSource(Job& job);

void bakeGridSprites(Job& job);
void bakeSvgSprite(Job& job);
void bakeTileset(Job& job);
void bakeFont(Job& job);
void bakeMusic(Job& job);
void bakeSounds(Job& job);

} // namespace bake
