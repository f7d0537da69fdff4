import QtQuick
import Lettaro

// A heap of gems on a node, with its amount.
JourneyGemPack {
    id: root

    signal collected

    replaceImage: heap
    gemAmountText: amount
    width: 96
    height: 96

    Picture {
        id: heap

        anchors.fill: parent
        name: "shop/gems_1"
    }

    Chip {
        id: amount

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -18
        height: 40
        fontSize: Theme.textSmall
    }

    Clip {
        name: "GemIdle"

        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: heap; property: "y"; from: 0; to: -8; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { target: heap; property: "y"; from: -8; to: 0; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Clip {
        name: "GemCollect"

        SequentialAnimation {
            NumberAnimation { target: root; property: "scale"; to: 1.4; duration: 160; easing.type: Easing.OutQuad }
            ParallelAnimation {
                NumberAnimation { target: root; property: "scale"; to: 0.2; duration: 260; easing.type: Easing.InQuad }
                NumberAnimation { target: root; property: "opacity"; to: 0; duration: 260 }
            }
            ScriptAction { script: root.collected() }
        }
    }
}
