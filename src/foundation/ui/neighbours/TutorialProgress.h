#pragma once

/// How far the player is through the tutorials.
// TODO(UserStateUtil): provide this through Services from Data's completedFirstChapterTutorial.
class TutorialProgress {
public:
    virtual ~TutorialProgress() = default;
    virtual bool CompletedFirstChapterTutorial() const = 0;
};
