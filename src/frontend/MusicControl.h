#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Starts and stops the area themes as its room asks, and pitches them by the route.
/// A paused track counts as playing, so a battle's silence is left alone.
class objMusicControl final : public Instance {
public:
    /// The backup is the plainer kind: its Genocide theme keeps one pitch, however many monsters are left.
    enum class Kind { standard, backup };

    explicit objMusicControl(Kind kind = Kind::standard) : kind_(kind) {}

private:
    void create() override;
    void step() override;

    void pitchThemes();
    void keepUndergroundTheme();

    Kind kind_;
};

class ObjectTypes;

void registerMusicControl(ObjectTypes& types);

} // namespace corvie
