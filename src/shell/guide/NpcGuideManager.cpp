/*
 * Routes the guide's speech to one of five bubbles and its arrow hints to the popup. ShowNpcChat
 * remembers the bubble it used, and the calls without a position, ReshowNpcChat and HideContinue,
 * act on that one until HideNpcChat forgets it.
 */
#include "shell/guide/NpcGuideManager.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"

#include <stdexcept>

QML_TYPE(NpcGuideManager)

namespace {

// Goes back to null by itself when the node is destroyed, so getInstance never returns a dangling
// pointer.
QPointer<NpcGuideManager> instance;

} // namespace

NpcGuideManager* NpcGuideManager::getInstance()
{
    return instance;
}

void NpcGuideManager::OnCreate()
{
    instance = this;
    // The guide moves itself to the guidance layer, wherever it was made, unless it is already
    // there.
    if (parentItem() != Stage::At(Layer::Guidance))
        SetParent(this, Stage::At(Layer::Guidance));
}

NpcChatItem* NpcGuideManager::GetChatTarget(NpcPosition pos) const
{
    switch (pos) {
    case NpcPosition::Top:
        return _npcChatItemTop;
    case NpcPosition::MiddleTop:
        return _npcChatItemMidTop;
    case NpcPosition::Middle:
        return _npcChatItemMid;
    case NpcPosition::MiddleBottom:
        return _npcChatItemMidBot;
    case NpcPosition::Bottom:
        return _npcChatItemBot;
    }
    // Reached only by a value cast from outside the enum, since each named position returns above.
    throw std::out_of_range("pos");
}

void NpcGuideManager::ShowNpcChat(NpcPosition pos, const QString& chatContent, bool showTapContinue)
{
    _lastNpcChatItem = GetChatTarget(pos);
    _lastNpcChatItem->ShowChat(chatContent, showTapContinue);
}

void NpcGuideManager::ReshowNpcChat(const QString& chatContent, bool showTapContinue)
{
    if (_lastNpcChatItem)
        _lastNpcChatItem->ReshowChat(chatContent, showTapContinue);
}

void NpcGuideManager::HideNpcChat(bool instant)
{
    // All five are hidden, not just the remembered one: showing a bubble at a new position leaves
    // the earlier one up.
    for (const NpcPosition pos : {NpcPosition::Top, NpcPosition::MiddleTop, NpcPosition::Middle,
                                  NpcPosition::MiddleBottom, NpcPosition::Bottom})
        GetChatTarget(pos)->HideChat(instant);
    _lastNpcChatItem = nullptr;
}

void NpcGuideManager::HideContinue()
{
    if (_lastNpcChatItem)
        _lastNpcChatItem->HideContinue();
}

void NpcGuideManager::ShowArrowHint(const QString& chatContent, const QString& arrowObjectTag, bool useUpperArrow,
                                    double additionalOffset)
{
    _hintArrowPopup->ShowHint(chatContent, arrowObjectTag, useUpperArrow, additionalOffset);
}

void NpcGuideManager::HideArrowHint()
{
    _hintArrowPopup->HideHint();
}
