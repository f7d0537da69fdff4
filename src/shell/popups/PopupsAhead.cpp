#include "shell/popups/PopupsAhead.h"

#include "engine/core/Enums.h"
#include "engine/core/Routine.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "shell/popups/PopupManager.h"

namespace {

/// One popup being made, held by the popup manager so that it goes with it.
class Ahead : public QObject {
public:
    Ahead(PopupTypes kind, QQmlComponent* source, QObject* owner)
        : QObject(owner), kind(kind), made(source, Stage::At(Layer::Popups)->size())
    {
        setObjectName("ahead " + EnumName(kind));
    }

    const PopupTypes kind;
    Templates::Incubation made;
};

Ahead* Find(PopupTypes kind)
{
    PopupManager* popups = PopupManager::Existing();
    if (!popups)
        return nullptr;
    for (QObject* child : popups->children())
        if (auto* ahead = dynamic_cast<Ahead*>(child); ahead && ahead->kind == kind)
            return ahead;
    return nullptr;
}

/// From the frame after the one that asked, which has what it opened to show, until it is taken, as a scene made
/// ahead is: what is left when it is taken is made in that frame.
Routine MakeAShareEachFrame(PopupTypes kind)
{
    co_await NextFrame();
    for (Ahead* ahead = Find(kind); ahead; ahead = Find(kind)) {
        ahead->made.Continue();
        co_await NextFrame();
    }
}

} // namespace

void PopupsAhead::Prepare(PopupTypes kind)
{
    PopupManager* popups = PopupManager::Instance();
    if (!popups || Find(kind))
        return;
    QQmlComponent* source = popups->GetAndCachePrefab(kind);
    if (!source)
        return;
    new Ahead(kind, source, popups);
    Routines::Start(popups, MakeAShareEachFrame(kind));
}

QQuickItem* PopupsAhead::Take(PopupTypes kind, QQuickItem* parent)
{
    Ahead* ahead = Find(kind);
    if (!ahead)
        return nullptr;
    const std::unique_ptr<Ahead> taken(ahead);
    return taken->made.Take(parent);
}
