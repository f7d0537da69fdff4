#pragma once

#include "foundation/core/PlayerLocale.h"
#include "foundation/ui/neighbours/ServerClock.h"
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

/// The server's clock for the widgets.
class PlayerServerClock : public ServerClock {
public:
    DateTime GetServerTime() const override;
};

/// The language the player chose, from the private record's preferences.
class PlayerChosenLocale : public PlayerLocale {
public:
    int LocaleNumber() const override;
};
