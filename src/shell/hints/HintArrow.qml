import QtQuick
import Lettaro

// A short hint in a bubble, with an arrow that points up or down at what it is about.
HintArrowPopup {
    id: root

    upperArrow: upArrow
    lowerArrow: downArrow
    upperArrowAdjuster: upPlace
    lowerArrowAdjuster: downPlace
    speechBubbleTransform: bubble
    hintText: words
    anchors.fill: parent
    opacity: 0

    TagToPositionAdjuster {
        id: upPlace

        manualActivation: true

        Picture { id: upArrow; x: -32; y: -32; width: 64; height: 64; name: "👆" }
    }

    TagToPositionAdjuster {
        id: downPlace

        manualActivation: true

        Picture { id: downArrow; x: -32; y: -32; width: 64; height: 64; name: "👇" }
    }

    Panel {
        id: bubble

        x: (root.width - width) / 2
        width: Math.min(root.width - 2 * Theme.margin, words.implicitWidth + 80)
        height: words.implicitHeight + 60

        Label {
            id: words

            textFormat: Text.StyledText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 2 * Theme.margin - 80)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.text
        }
    }

    Clip {
        name: "miniHandyHintAppear"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: bubble; property: "scale"; from: 0.8; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "miniHandyHintDisappear"

        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.ease }
    }
}
