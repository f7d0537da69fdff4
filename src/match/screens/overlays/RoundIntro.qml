import QtQuick
import Lettaro

// The round's intro: a banner with the round's title drops in, the multipliers of every round show with this one
// lit, and it leaves. A tap ends it at once.
RoundIntroScript {
    id: root

    anchors.fill: parent
    valueIncreasedText: valuesUp
    tileAnimHolder: values
    colourUpdateObjects: [bannerFace]

    // In the band between the card and the buttons, which is empty before the deal, so that no played row or its
    // points lie under the banner.
    readonly property real clearTop: parent ? parent.clearTop : 760
    readonly property real clearBottom: parent ? parent.clearBottom : 1180
    readonly property real bannerY: clearTop + Math.max(0, (clearBottom - clearTop - banner.height) / 2)

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.hush
        opacity: 0
    }

    PointerArea {
        objectName: "RoundIntro"
        anchors.fill: parent
        onTapped: root.OnTap()
    }

    Item {
        id: banner

        objectName: "RoundBanner"
        x: 0
        y: root.bannerY
        width: root.width
        height: values.y + values.height
        opacity: 0
        scale: 0.6

        Slab {
            id: bannerFace

            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            height: 150
            color: Theme.accent
            radius: Theme.radiusLarge

            Picture {
                anchors.fill: parent
                visible: root.bannerBG !== ""
                name: root.bannerBG
                fillMode: Image.Stretch
            }

            Column {
                anchors.centerIn: parent
                spacing: 2

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    visible: root.brandingName !== ""

                    Picture {
                        width: 34
                        height: 34
                        name: root.brandingIcon
                        visible: root.brandingIcon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Label {
                        text: root.brandingName
                        color: Theme.onDark
                        opacity: 0.85
                        font.pixelSize: Theme.textSmall
                    }
                }

                Label {
                    objectName: "RoundTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.roundText
                    color: Theme.onDark
                    font.pixelSize: Theme.title
                }
            }
        }

        Label {
            id: valuesUp

            objectName: "ValuesUp"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 166
            textKey: "round_values_increased"
            color: Theme.gold
            font.pixelSize: Theme.text
        }

        // Every round's multiplier; this round's stands out.
        Row {
            id: values

            objectName: "RoundMultipliers"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 218
            spacing: 14

            Repeater {
                model: root.tileRoundMultipliers

                Rectangle {
                    required property int index
                    required property string modelData

                    width: 76
                    height: 48
                    radius: 24
                    color: index + 1 === root.roundNum ? Theme.gold : Theme.chip
                    scale: index + 1 === root.roundNum ? 1.15 : 1

                    Label {
                        anchors.centerIn: parent
                        text: parent.modelData
                        color: parent.index + 1 === root.roundNum ? Theme.ink : Theme.onDarkSoft
                        font.pixelSize: Theme.textSmall
                    }
                }
            }
        }
    }

    Clip {
        name: "RoundOne"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 180 }
            NumberAnimation { target: banner; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 1.8 }
        }
        ScriptAction { script: root.KeyFrame("AnimSecondSequenceReady") }
        PauseAnimation { duration: 900 }
        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 220 }
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 220 }
            NumberAnimation { target: banner; property: "y"; to: root.bannerY + 40; duration: 220; easing.type: Easing.InQuad }
        }
        ScriptAction { script: root.KeyFrame("AnimationComplete") }
    }

    Clip {
        name: "RoundTwoPlus"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 180 }
            NumberAnimation { target: banner; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 1.8 }
        }
        ScriptAction { script: root.KeyFrame("AnimSecondSequenceReady") }
        PauseAnimation { duration: 1100 }
        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 220 }
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 220 }
            NumberAnimation { target: banner; property: "y"; to: root.bannerY + 40; duration: 220; easing.type: Easing.InQuad }
        }
        ScriptAction { script: root.KeyFrame("AnimationComplete") }
    }

    Clip {
        name: "TileValues1"

        NumberAnimation { target: values; property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    Clip {
        name: "TileValues2"

        NumberAnimation { target: values; property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    Clip {
        name: "TileValues3"

        NumberAnimation { target: values; property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    Clip {
        name: "TileValues4"

        NumberAnimation { target: values; property: "opacity"; from: 0; to: 1; duration: 200 }
    }

    Clip {
        name: "TileValues5"

        NumberAnimation { target: values; property: "opacity"; from: 0; to: 1; duration: 200 }
    }
}
