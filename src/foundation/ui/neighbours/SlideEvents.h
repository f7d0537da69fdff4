#pragma once

#include "engine/core/Event.h"

/// What the widgets hear of the stack of full-screen slides over the home screen. The slide stack provides it
/// through Services and raises the events; without it nothing is raised.
// TODO(SlidesScript): provide this and raise SlideLoaded and LastSlideUnloaded.
class SlideEvents {
public:
    virtual ~SlideEvents() = default;
    /// The kind of the slide that was loaded over the home screen.
    Event<int> SlideLoaded;
    /// The last slide has been closed.
    Event<> LastSlideUnloaded;
};
