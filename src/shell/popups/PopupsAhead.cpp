#include "shell/popups/PopupsAhead.h"

#include "engine/core/Enums.h"
#include "engine/core/Routine.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "shell/popups/PopupManager.h"

#include <QQmlComponent>

#include <optional>

namespace {

/// One popup being made, held by the popup manager so that it goes with it. Its template compiles in the
/// background first, so that no frame compiles it.
class Ahead : public QObject {
public:
    Ahead(PopupTypes kind, QObject* owner) : QObject(owner), kind(kind)
    {
        Templates::Preload(PopupManager::TemplateOf(kind));
        setObjectName("ahead " + EnumName(kind));
    }

    /// Makes a share of it, once its template is compiled.
    void Continue()
    {
        if (!made && !Templates::Preload(PopupManager::TemplateOf(kind))->isLoading())
            made.emplace(Templates::Load(PopupManager::TemplateOf(kind)), Stage::At(Layer::Popups)->size());
        if (made)
            made->Continue();
    }

    const PopupTypes kind;
    std::optional<Templates::Incubation> made;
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

/// Whether one is not yet made in full.
bool Unfinished(const Ahead& ahead)
{
    return !ahead.made || !ahead.made->IsReady();
}

/// The first asked for that is not yet made in full.
Ahead* NextToMake()
{
    PopupManager* popups = PopupManager::Existing();
    if (!popups)
        return nullptr;
    for (QObject* child : popups->children())
        if (auto* ahead = dynamic_cast<Ahead*>(child); ahead && Unfinished(*ahead))
            return ahead;
    return nullptr;
}

/// From the frame after the one that asked, which has what it opened to show, until it is taken, as a scene made
/// ahead is: a share a frame, and one popup after another in the order asked, so that a frame makes a share of one.
/// What is left when it is taken is made in that frame.
Routine MakeAShareEachFrame(PopupTypes kind)
{
    co_await NextFrame();
    for (Ahead* ahead = Find(kind); ahead; ahead = Find(kind)) {
        if (NextToMake() == ahead)
            ahead->Continue();
        co_await NextFrame();
    }
}

} // namespace

void PopupsAhead::Prepare(PopupTypes kind)
{
    PopupManager* popups = PopupManager::Instance();
    if (!popups || Find(kind) || !Templates::Exists(PopupManager::TemplateOf(kind)))
        return;
    new Ahead(kind, popups);
    Routines::Start(popups, MakeAShareEachFrame(kind));
}

QQuickItem* PopupsAhead::Take(PopupTypes kind, QQuickItem* parent)
{
    Ahead* ahead = Find(kind);
    if (!ahead)
        return nullptr;
    const std::unique_ptr<Ahead> taken(ahead);
    // One whose template is still compiling is made as any other.
    return taken->made ? taken->made->Take(parent) : nullptr;
}

bool PopupsAhead::Making()
{
    return NextToMake() != nullptr;
}

void PopupsAhead::Preload(PopupTypes kind)
{
    if (Templates::Exists(PopupManager::TemplateOf(kind)))
        Templates::Preload(PopupManager::TemplateOf(kind));
}
