import QtQuick
import Lettaro

// The guide character over the screens: five bubbles at fixed heights and the pointing hand.
NpcGuideManager {
    id: root

    npcChatItemTop: top
    npcChatItemMidTop: midTop
    npcChatItemMid: mid
    npcChatItemMidBot: midBot
    npcChatItemBot: bot
    guideHand: hand
    hintArrowPopup: arrow
    anchors.fill: parent

    NpcBubble { id: top; y: Math.max(root.height * 0.1, 140) } // clear of the skip button
    NpcBubble { id: midTop; y: root.height * 0.24 }
    NpcBubble { id: mid; y: root.height * 0.4 }
    NpcBubble { id: midBot; y: root.height * 0.56 }
    NpcBubble { id: bot; y: root.height * 0.72 }

    HintArrow {
        id: arrow
    }

    NpcGuideHand {
        id: hand

        adjuster: place
        anchors.fill: parent

        TagToPositionAdjuster {
            id: place

            manualActivation: true

            Picture {
                id: finger

                x: -20
                y: -10
                width: 120
                height: 120
                name: "👆"
                opacity: 0
            }
        }

        Clip {
            name: "GuideHandAppear"

            NumberAnimation { target: finger; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
        }

        Clip {
            name: "GuideHandDisappear"

            NumberAnimation { target: finger; property: "opacity"; to: 0; duration: Theme.ease }
        }

        Clip {
            name: "GuideHandClick"

            SequentialAnimation {
                NumberAnimation { target: finger; property: "scale"; to: 0.8; duration: 120; easing.type: Easing.OutQuad }
                NumberAnimation { target: finger; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
            }
        }

        Clip {
            name: "GuideHandReorder"

            SequentialAnimation {
                NumberAnimation { target: finger; property: "y"; to: -40; duration: 200; easing.type: Easing.OutQuad }
                NumberAnimation { target: finger; property: "y"; to: -10; duration: 300; easing.type: Easing.InOutQuad }
            }
        }
    }
}
