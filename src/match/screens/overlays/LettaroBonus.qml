import QtQuick
import Lettaro

// The player's all-rows bonus: a burst of light, the bonus word and its points swooping to the total.
CheerScript {
    id: root

    anchors.fill: parent
    pvpLettaroClip: "LettaroPvp"
    soloJourneysLettaroClip: "LettaroSolo"
    singlePlayerLettaroClip: "LettaroSingle"

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.hush
        opacity: 0
    }

    Item {
        id: burst

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.32
        width: 560
        height: 300
        opacity: 0
        scale: 0.4

        Picture {
            anchors.centerIn: parent
            width: 560
            height: 560
            name: "ui/sunburst"
            // Drawn once at the size every burst shares.
            sourceSize: Qt.size(640, 640)
            opacity: 0.5

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 9000
                loops: Animation.Infinite
            }
        }

        Label {
            objectName: "LettaroText"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -30
            text: root.messageText
            color: Theme.onDark
            style: Text.Outline
            styleColor: Theme.ink
            font.pixelSize: Theme.title
        }
    }

    Label {
        id: whoosh

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.32 + 170
        text: root.whooshText
        color: Theme.gold
        style: Text.Outline
        styleColor: Theme.ink
        font.pixelSize: Theme.huge
        opacity: 0
    }

    Clip {
        name: "LettaroPvp"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: burst; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: burst; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 2 }
        }
        NumberAnimation { target: whoosh; property: "opacity"; to: 1; duration: 200 }
        PauseAnimation { duration: 700 }
        ParallelAnimation {
            NumberAnimation { target: whoosh; property: "y"; to: 60; duration: 450; easing.type: Easing.InCubic }
            NumberAnimation { target: whoosh; property: "x"; to: 120; duration: 450; easing.type: Easing.InCubic }
            NumberAnimation { target: whoosh; property: "scale"; to: 0.4; duration: 450 }
            NumberAnimation { target: burst; property: "opacity"; to: 0; duration: 450 }
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 450 }
        }
        ScriptAction { script: root.KeyFrame("BonusAnimFinished") }
        NumberAnimation { target: whoosh; property: "opacity"; to: 0; duration: 100 }
    }

    Clip {
        name: "LettaroSolo"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: burst; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: burst; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 2 }
        }
        NumberAnimation { target: whoosh; property: "opacity"; to: 1; duration: 200 }
        PauseAnimation { duration: 700 }
        ParallelAnimation {
            NumberAnimation { target: whoosh; property: "y"; to: 60; duration: 450; easing.type: Easing.InCubic }
            NumberAnimation { target: whoosh; property: "x"; to: 120; duration: 450; easing.type: Easing.InCubic }
            NumberAnimation { target: whoosh; property: "scale"; to: 0.4; duration: 450 }
            NumberAnimation { target: burst; property: "opacity"; to: 0; duration: 450 }
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 450 }
        }
        ScriptAction { script: root.KeyFrame("BonusAnimFinished") }
        NumberAnimation { target: whoosh; property: "opacity"; to: 0; duration: 100 }
    }

    Clip {
        name: "LettaroSingle"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: burst; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: burst; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 2 }
        }
        NumberAnimation { target: whoosh; property: "opacity"; to: 1; duration: 200 }
        PauseAnimation { duration: 900 }
        ParallelAnimation {
            NumberAnimation { target: whoosh; property: "opacity"; to: 0; duration: 400 }
            NumberAnimation { target: burst; property: "opacity"; to: 0; duration: 400 }
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 400 }
        }
        ScriptAction { script: root.KeyFrame("BonusAnimFinished") }
    }
}
