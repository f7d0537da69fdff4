#pragma once

#include "foundation/ui/neighbours/TutorialProgress.h"
#include "multiplayer/adapter/MvGameContext.h"

/// The tile design the player shows in rooms, from the public record.
class PlayerGameContext : public MvGameContext {
public:
    QString CurrentTileback() const override;
};

/// The tutorials' progress, from the private record.
class PlayerTutorialProgress : public TutorialProgress {
public:
    bool CompletedFirstChapterTutorial() const override;
};
