#pragma once

/// How far the player is through the tutorials. The player state provides it.
class TutorialProgress {
public:
    virtual ~TutorialProgress() = default;
    virtual bool CompletedFirstChapterTutorial() const = 0;
};
