import QtQuick
import Lettaro

// The intro of a match without another player: the mode's picture and title drop in on a card, hold a moment and
// lift away. The intros of events, solo rounds, journeys, the daily challenge and the first game are made of it.
IntroScreen {
    id: root

    // The title's text key; the event's own name takes its place when the intro is given one.
    property string titleKey
    property string bodyKey
    property color accent: Theme.violet
    property string picture: "events/standard-background"
    // A picture in front of the backdrop, such as the guide on the first game's card; none when empty.
    property string emblem
    // What a kind of intro adds under the body, such as a journey's round and target.
    property alias extraContent: extras.data

    anchors.fill: parent
    anim: "Intro"
    eventTitleText1: title
    eventSpritesToUpdate: [backdrop]

    Rectangle {
        id: veil

        anchors.fill: parent
        color: Theme.dim
        opacity: 0
    }

    Panel {
        id: card

        objectName: "introCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height
        width: parent.width - 2 * Theme.margin - 40
        // As tall as what it holds, so that no empty foot is left under the text.
        height: extras.y + extras.height + (extras.height > 0 ? 40 : 26)

        Rectangle {
            id: header

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 14
            height: 330
            radius: Theme.radius
            color: root.accent
            clip: true

            Picture {
                id: backdrop

                anchors.fill: parent
                name: root.picture
                fillMode: Image.PreserveAspectCrop
            }

            // The kind's picture on a soft disc, so that the card's top half is never an empty backdrop.
            Rectangle {
                anchors.centerIn: parent
                width: 250
                height: 250
                radius: width / 2
                color: Theme.veil
                visible: emblemPicture.visible

                Rectangle {
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    radius: width / 2
                    color: Theme.veil
                }
            }

            Picture {
                id: emblemPicture

                objectName: "IntroEmblem"
                readonly property string shown: root.emblem !== "" ? root.emblem : root.kindEmblem

                visible: shown !== ""
                anchors.centerIn: parent
                width: 170
                height: 170
                name: shown
            }
        }

        Label {
            id: title

            anchors.top: header.bottom
            anchors.topMargin: 34
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            horizontalAlignment: Text.AlignHCenter
            textKey: root.titleKey
            color: Theme.ink
            font.pixelSize: Theme.title
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.text
        }

        BodyLabel {
            id: body

            anchors.top: title.bottom
            anchors.topMargin: 18
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            textKey: root.bodyKey
            color: Theme.inkSoft
        }

        Item {
            id: extras

            anchors.top: body.bottom
            anchors.topMargin: 22
            anchors.left: parent.left
            anchors.right: parent.right
            height: childrenRect.height
        }
    }

    Clip {
        name: "Intro"

        NumberAnimation { target: veil; property: "opacity"; to: 1; duration: 160 }
        // Past the middle only a little on its way, so that it does not swing down over the loading screen's tip.
        NumberAnimation { target: card; property: "y"; to: (root.height - card.height) / 2; duration: 480; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
        ScriptAction { script: root.KeyFrame("AvatarPlaced") }
        PauseAnimation { duration: 1600 }
        ParallelAnimation {
            NumberAnimation { target: card; property: "y"; to: root.height + 40; duration: 340; easing.type: Easing.InCubic }
            NumberAnimation { target: veil; property: "opacity"; to: 0; duration: 340 }
        }
        // Once the card has left, so that the first round's banner does not come up under it.
        ScriptAction { script: root.KeyFrame("AnimationComplete") }
    }
}
