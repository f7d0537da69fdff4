#pragma once

#include "engine/scene/Node.h"
#include "shell/guide/NpcChatItem.h"
#include "shell/guide/NpcGuideHand.h"
#include "shell/hints/HintArrowPopup.h"

/// The five heights of the guide's bubbles.
enum class NpcPosition { Top, MiddleTop, Middle, MiddleBottom, Bottom };

/// The guide character that the tutorials and hints speak through: five bubbles at fixed heights and a pointing
/// hand. There is one, kept across scene loads.
class NpcGuideManager : public Node {
    Q_OBJECT
    Q_PROPERTY(NpcChatItem* npcChatItemTop MEMBER _npcChatItemTop REQUIRED)
    Q_PROPERTY(NpcChatItem* npcChatItemMidTop MEMBER _npcChatItemMidTop REQUIRED)
    Q_PROPERTY(NpcChatItem* npcChatItemMid MEMBER _npcChatItemMid REQUIRED)
    Q_PROPERTY(NpcChatItem* npcChatItemMidBot MEMBER _npcChatItemMidBot REQUIRED)
    Q_PROPERTY(NpcChatItem* npcChatItemBot MEMBER _npcChatItemBot REQUIRED)
    Q_PROPERTY(NpcGuideHand* guideHand MEMBER _guideHand REQUIRED)
    Q_PROPERTY(HintArrowPopup* hintArrowPopup MEMBER _hintArrowPopup REQUIRED)

public:
    static NpcGuideManager* getInstance();

    void ShowNpcChat(NpcPosition pos, const QString& chatContent, bool showTapContinue);
    void ReshowNpcChat(const QString& chatContent, bool showTapContinue);
    void HideNpcChat(bool instant);
    void HideContinue();
    /// Throws for a position that is not one of the five.
    NpcChatItem* GetChatTarget(NpcPosition pos) const;
    NpcGuideHand* GuideHand() const { return _guideHand; }
    void ShowArrowHint(const QString& chatContent, const QString& arrowObjectTag, bool useUpperArrow,
                       double additionalOffset);
    void HideArrowHint();
    HintArrowPopup* HintArrow() const { return _hintArrowPopup; }

protected:
    void OnCreate() override;

private:
    QPointer<NpcChatItem> _npcChatItemTop;
    QPointer<NpcChatItem> _npcChatItemMidTop;
    QPointer<NpcChatItem> _npcChatItemMid;
    QPointer<NpcChatItem> _npcChatItemMidBot;
    QPointer<NpcChatItem> _npcChatItemBot;
    QPointer<NpcGuideHand> _guideHand;
    QPointer<HintArrowPopup> _hintArrowPopup;
    QPointer<NpcChatItem> _lastNpcChatItem;
};
