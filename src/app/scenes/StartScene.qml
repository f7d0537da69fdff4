import QtQuick
import Lettaro
import Templates

// The first scene: the ground, the name in tiles and the spinner while the game gets ready.
Item {
    id: root

    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    Row {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.24
        spacing: 10

        Repeater {
            model: ["L", "E", "T", "T", "A", "R", "O"]

            LetterTile {
                required property string modelData
                required property int index

                letter: modelData
                showValue: false
                width: 88
                height: 96
                rotation: [-4, 3, -2, 4, -3, 2, -4][index]
            }
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: 36
        textKey: "start_tagline"
        color: Theme.onDarkSoft
        font.pixelSize: Theme.text
    }

    Label {
        objectName: "VersionText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        textKey: "version_text"
        args: [Engine.version]
        color: Theme.onDarkSoft
        font.pixelSize: Theme.textSmall
        opacity: 0.7
    }

    GlobalController {}

    AudioManager {}

    ConnectionManager {}

    ForceUpdateController {}

    LocalNotificationController {}

    RemoteImageCache {}

    // Nothing here takes a press, so the veil need not hush the name while the game gets ready.
    SpinnerCanvas {
        id: spinner

        hush: false
        Component.onCompleted: ShowSpinner()
    }

    Component.onDestruction: spinner.hush = true
}
